#include "Json.h"

#include "Exception.h"

namespace Pevra {

std::optional<Json> ParseJson(const QString& text)
{
    // Copying and writing a value recurse, so a hostile depth would overflow the stack.
    constexpr int MaximumDepth = 100;
    const auto checkDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > MaximumDepth)
            throw Exception("JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text.toStdString(), checkDepth);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString JsonText(const Json& value)
{
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace Pevra
