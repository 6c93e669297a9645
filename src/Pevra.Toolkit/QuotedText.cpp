#include "QuotedText.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <cstring>

namespace Pevra {

namespace {

using namespace Qt::StringLiterals;

/// The characters that one step of a reading yields (none for a line break) and how many of the text it took.
struct Step
{
    std::array<char16_t, 2> Units{};
    int Count = 0;
    qsizetype Length = 1;
};

/// A line break yields nothing, so that a value broken over lines reads whole.
Step Literal(QStringView text, qsizetype at)
{
    const auto c = text[at].unicode();
    return c == '\r' || c == '\n' ? Step{{}, 0, 1} : Step{{c}, 1, 1};
}

Step OfCodePoint(char32_t point, qsizetype length)
{
    if (point == '\r' || point == '\n')
        return {{}, 0, length};
    if (QChar::requiresSurrogates(point))
        return {{QChar::highSurrogate(point), QChar::lowSurrogate(point)}, 2, length};
    return {{char16_t(point)}, 1, length};
}

int HexDigit(QChar c)
{
    const auto u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

/// The number that `digits` hexadecimal digits at `at` write, or -1.
int HexAt(QStringView text, qsizetype at, int digits)
{
    if (text.size() - at < digits)
        return -1;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const auto digit = HexDigit(text[at + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

Step JsonEscape(QStringView text, qsizetype at)
{
    if (text[at] != '\\' || at + 1 == text.size())
        return Literal(text, at);
    const auto next = text[at + 1].unicode();
    if (next == 'u') {
        if (const auto unit = HexAt(text, at + 2, 4); unit >= 0)
            return unit == '\r' || unit == '\n' ? Step{{}, 0, 6} : Step{{char16_t(unit)}, 1, 6};
    }
    static constexpr std::pair<char16_t, char16_t> escapes[] = {{'"', '"'},   {'\\', '\\'}, {'/', '/'},
                                                                {'\'', '\''}, {'b', '\b'},  {'f', '\f'},
                                                                {'t', '\t'},  {'n', '\n'},  {'r', '\r'}};
    for (const auto [letter, meaning] : escapes) {
        if (next == letter)
            return OfCodePoint(meaning, 2);
    }
    return Literal(text, at);
}

/// `%XX`, and the UTF-8 sequence of a character that several of them write.
Step PercentEscape(QStringView text, qsizetype at, bool plusIsSpace)
{
    if (plusIsSpace && text[at] == '+')
        return {{u' '}, 1, 1};
    const auto lead = text[at] == '%' ? HexAt(text, at + 1, 2) : -1;
    if (lead < 0)
        return Literal(text, at);
    if (lead < 0x80)
        return OfCodePoint(char32_t(lead), 3);
    const int count = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    QByteArray bytes(1, char(lead));
    for (int i = 1; i < count; ++i) {
        const auto place = at + 3 * i;
        const auto byte = place < text.size() && text[place] == '%' ? HexAt(text, place + 1, 2) : -1;
        if (byte < 0x80 || byte > 0xBF)
            return Literal(text, at);
        bytes += char(byte);
    }
    const auto decoded = QString::fromUtf8(bytes);
    if (count == 0 || decoded.contains(QChar::ReplacementCharacter))
        return Literal(text, at);
    return OfCodePoint(decoded.toUcs4().value(0), 3 * count);
}

Step Percent(QStringView text, qsizetype at)
{
    return PercentEscape(text, at, false);
}

Step Form(QStringView text, qsizetype at)
{
    return PercentEscape(text, at, true);
}

/// `&amp;` and its kin, `&#39;` and `&#x27;`.
Step HtmlEntity(QStringView text, qsizetype at)
{
    if (text[at] != '&')
        return Literal(text, at);
    const auto semicolon = text.sliced(at, std::min<qsizetype>(text.size() - at, 12)).indexOf(';');
    if (semicolon < 2)
        return Literal(text, at);
    const auto name = text.sliced(at + 1, semicolon - 1);
    const auto length = semicolon + 1;
    if (name.startsWith('#')) {
        bool isNumber = false;
        const bool isHex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const auto point = name.sliced(isHex ? 2 : 1).toUInt(&isNumber, isHex ? 16 : 10);
        return isNumber && point > 0 && point <= 0x10FFFF ? OfCodePoint(point, length) : Literal(text, at);
    }
    static constexpr std::pair<QLatin1StringView, char16_t> entities[] = {
        {"amp"_L1, '&'}, {"lt"_L1, '<'}, {"gt"_L1, '>'}, {"quot"_L1, '"'}, {"apos"_L1, '\''}, {"nbsp"_L1, 0xA0}};
    for (const auto& [entity, meaning] : entities) {
        if (name == entity)
            return {{meaning}, 1, length};
    }
    return Literal(text, at);
}

/// How a reading reads: the step at an escape, and the characters that may begin one (a line break among them).
struct Reader
{
    Step (*Read)(QStringView text, qsizetype at);
    QStringView Escapes;
};

constexpr Reader Lines{Literal, u"\r\n"};
constexpr Reader Json{JsonEscape, u"\\\r\n"};
constexpr Reader Percents{Percent, u"%\r\n"};
constexpr Reader Forms{Form, u"%+\r\n"};
constexpr Reader Html{HtmlEntity, u"&\r\n"};

/// Calls `copy(begin, length)` for each run of the text that reads as it stands, and `step(units, begin, end)` for
/// each escape. The runs are found by the library's own search, so that a long plain text costs little.
template <typename Copy, typename Stepped>
void Walk(QStringView text, const Reader& reader, Copy copy, Stepped step)
{
    // Where each character that may begin an escape is next, -1 once there is none.
    std::array<qsizetype, 4> next{};
    const auto count = reader.Escapes.size();
    for (qsizetype at = 0; at < text.size();) {
        qsizetype escape = text.size();
        for (qsizetype i = 0; i < count; ++i) {
            if (next[i] >= 0 && (next[i] < at || at == 0))
                next[i] = text.indexOf(reader.Escapes[i], at);
            if (next[i] >= 0)
                escape = std::min(escape, next[i]);
        }
        if (escape > at)
            copy(at, escape - at);
        if (escape == text.size())
            return;
        const auto read = reader.Read(text, escape);
        step(read, escape, escape + read.Length);
        at = escape + read.Length;
    }
}

QString ReadingOf(QStringView text, const Reader& reader)
{
    // No step yields more characters than it reads.
    QString reading(text.size(), Qt::Uninitialized);
    auto* const start = reinterpret_cast<char16_t*>(reading.data());
    auto* out = start;
    Walk(
        text, reader,
        [&](qsizetype begin, qsizetype length) {
            std::memcpy(out, text.utf16() + begin, length * sizeof(char16_t));
            out += length;
        },
        [&](const Step& step, qsizetype, qsizetype) { out = std::copy_n(step.Units.data(), step.Count, out); });
    reading.truncate(out - start);
    return reading;
}

using Ranges = std::vector<std::pair<qsizetype, qsizetype>>;

/// The ranges of the reading, sorted by their beginning, as ranges of the text that `reader` read it from. One pass.
Ranges InText(QStringView text, const Reader& reader, const Ranges& inReading)
{
    // Each range begins where the character at its beginning was read, and ends where its last one ended.
    Ranges ranges(inReading.size());
    std::vector<std::pair<qsizetype, std::size_t>> endsWanted;
    for (std::size_t i = 0; i < inReading.size(); ++i)
        endsWanted.emplace_back(inReading[i].second - 1, i);
    std::ranges::sort(endsWanted);
    std::size_t nextBegin = 0, nextEnd = 0;
    qsizetype index = 0;
    const auto place = [&](qsizetype count, auto beginOf, auto endOf) {
        for (; nextBegin < inReading.size() && inReading[nextBegin].first < index + count; ++nextBegin)
            ranges[nextBegin].first = beginOf(inReading[nextBegin].first - index);
        for (; nextEnd < endsWanted.size() && endsWanted[nextEnd].first < index + count; ++nextEnd)
            ranges[endsWanted[nextEnd].second].second = endOf(endsWanted[nextEnd].first - index);
        index += count;
    };
    Walk(
        text, reader,
        [&](qsizetype begin, qsizetype length) {
            place(length, [begin](qsizetype i) { return begin + i; }, [begin](qsizetype i) { return begin + i + 1; });
        },
        [&](const Step& step, qsizetype begin, qsizetype end) {
            place(step.Count, [begin](qsizetype) { return begin; }, [end](qsizetype) { return end; });
        });
    return ranges;
}

/// How much of `value` the text's end holds: the longest end of the text that begins the value, short of all of it.
/// One pass over as much of the text as the value is long.
qsizetype CutOffPart(QStringView text, const QString& value)
{
    // The failure function of the value's prefixes, as a string search by automaton has it.
    std::vector<qsizetype> failure(value.size(), 0);
    for (qsizetype i = 1, matched = 0; i < value.size(); ++i) {
        while (matched > 0 && value[i] != value[matched])
            matched = failure[matched - 1];
        if (value[i] == value[matched])
            ++matched;
        failure[i] = matched;
    }
    qsizetype matched = 0;
    for (auto at = std::max<qsizetype>(0, text.size() - value.size() + 1); at < text.size(); ++at) {
        while (matched > 0 && text[at] != value[matched])
            matched = failure[matched - 1];
        if (text[at] == value[matched])
            ++matched;
    }
    return matched;
}

/// Where the values stand in `reading`, sorted by their beginning; with `isCut`, also the part of one that its end
/// cuts off.
Ranges Found(QStringView reading, const QStringList& values, bool isCut)
{
    Ranges found;
    for (const auto& value : values) {
        for (auto at = reading.indexOf(value); at >= 0; at = reading.indexOf(value, at + value.size()))
            found.emplace_back(at, at + value.size());
        if (const auto part = isCut ? CutOffPart(reading, value) : 0; part > 0)
            found.emplace_back(reading.size() - part, reading.size());
    }
    std::ranges::sort(found);
    return found;
}

/// The ranges that `find` gives in the text read by each reader in turn, as ranges of `text`.
template <typename Find>
Ranges FoundThrough(QStringView text, std::initializer_list<Reader> readers, const Find& find)
{
    std::vector<QString> readings{text.toString()};
    for (const auto& reader : readers)
        readings.push_back(ReadingOf(readings.back(), reader));
    auto ranges = find(readings.back());
    std::erase_if(ranges, [](const auto& range) { return range.first >= range.second; });
    std::ranges::sort(ranges);
    for (auto i = readers.size(); i > 0 && !ranges.empty(); --i) {
        ranges = InText(readings[i - 1], readers.begin()[i - 1], ranges);
        std::ranges::sort(ranges);
    }
    return ranges;
}

/// Whether the text holds a JSON escape other than of a quote or a backslash, which the escaped values find.
bool HasOtherJsonEscapes(QStringView text)
{
    static constexpr QStringView escapes[] = {u"\\u", u"\\/", u"\\'", u"\\t", u"\\n", u"\\r", u"\\b", u"\\f"};
    return std::ranges::any_of(escapes, [text](QStringView escape) { return text.contains(escape); });
}

QString JsonEscaped(QString text)
{
    return text.replace('\\', "\\\\"_L1).replace('"', "\\\""_L1);
}

} // namespace

TextRanges QuotedRanges(QStringView text, const QStringList& values, bool isCut)
{
    QStringList wanted;
    for (auto value : values) {
        value.remove('\r').remove('\n');
        if (!value.isEmpty())
            wanted << value;
    }
    if (wanted.isEmpty() || text.isEmpty())
        return {};

    // A quote or backslash escaped for JSON, once or in JSON quoted inside JSON, is found in the text as it stands;
    // a reading is built only when the text holds what it would unescape, since it costs a step for each escape.
    // The usual percent, form and HTML encodings are also looked for as they stand: a reading can miss them when the
    // text before ends in what begins an escape, as "=%" does before "42".
    QStringList escaped = wanted;
    for (const auto& value : wanted) {
        if (value.contains('"') || value.contains('\\'))
            escaped << JsonEscaped(value) << JsonEscaped(JsonEscaped(value));
        escaped << QString::fromLatin1(QUrl::toPercentEncoding(value))
                << QString::fromLatin1(QUrl::toPercentEncoding(value, " ")).replace(' ', '+') << value.toHtmlEscaped();
    }
    escaped.removeDuplicates();
    const auto findEscaped = [&escaped, isCut](QStringView reading) { return Found(reading, escaped, isCut); };
    const bool hasLines = text.contains('\r') || text.contains('\n');
    Ranges ranges = hasLines ? FoundThrough(text, {Lines}, findEscaped) : findEscaped(text);
    std::ranges::move(InReadings(text, [&wanted, isCut](QStringView reading) { return Found(reading, wanted, isCut); }),
                      std::back_inserter(ranges));

    std::ranges::sort(ranges);
    Ranges merged;
    for (const auto& range : ranges) {
        if (!merged.empty() && range.first < merged.back().second)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    return merged;
}

TextRanges InReadings(QStringView text, const std::function<TextRanges(QStringView)>& find)
{
    Ranges ranges;
    const auto add = [&](std::initializer_list<Reader> readers) {
        std::ranges::move(FoundThrough(text, readers, find), std::back_inserter(ranges));
    };
    const bool hasEntities = text.contains('&') && text.contains(';');
    if (HasOtherJsonEscapes(text)) {
        add({Json});
        if (HasOtherJsonEscapes(ReadingOf(text, Json)))
            add({Json, Json});
        if (hasEntities)
            add({Json, Html});
    }
    if (text.contains('%')) {
        add({Percents});
        const auto once = ReadingOf(text, Percents);
        if (HasOtherJsonEscapes(once))
            add({Percents, Json});
        // An address quoted in the query of another one is encoded twice.
        if (once.contains('%'))
            add({Percents, Percents});
    }
    if (text.contains('+') || text.contains('%'))
        add({Forms});
    if (hasEntities)
        add({Html});
    std::ranges::sort(ranges);
    return ranges;
}

} // namespace Pevra
