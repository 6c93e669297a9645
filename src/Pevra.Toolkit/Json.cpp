#include "Json.h"

namespace Pevra {

namespace {

/// Copying and writing a value recurse, so a hostile depth would overflow the stack.
constexpr int MaximumDepth = 100;

/// Whether the brackets outside strings nest no deeper than the limit, in one pass. For any prefix that the parser
/// accepts it sees the same strings, so the parser never builds deeper than this counts.
bool IsShallow(const std::string& text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaximumDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

std::optional<Json> ParseJson(const QString& text)
{
    // The parser's own callback could count the depth, but with one its time grows with the square of the values.
    const auto bytes = text.toStdString();
    if (!IsShallow(bytes))
        return std::nullopt;
    try {
        return Json::parse(bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString JsonText(const Json& value)
{
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace Pevra
