/*
 * Scans the JSON text once without parsing it, and puts quotation marks around whole numbers that
 * follow an "id" key. Unchanged text is copied in stretches, with `copied` marking where the next
 * one begins: {"id": 42} becomes {"id": "42"}.
 */
#include "AnswerIds.h"

namespace Pevra {

namespace {

bool IsBlank(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QString WithIdsAsText(const QString& answer)
{
    const auto size = answer.size();
    QString result;
    result.reserve(size + 64);
    qsizetype copied = 0;
    for (qsizetype at = 0; at < size; ++at) {
        if (answer[at] != '"')
            continue;
        // A string: find its end, stepping over escapes.
        const auto start = at + 1;
        // Ends on the closing quotation mark, so the outer loop goes on just behind the string.
        for (at = start; at < size && answer[at] != '"'; ++at) {
            if (answer[at] == '\\')
                ++at;
        }
        // An unterminated string ends the scan, and the rest is copied unchanged.
        if (at >= size)
            break;
        if (at - start != 2 || answer[start] != 'i' || answer[start + 1] != 'd')
            continue;

        // "id", then a colon and a whole number, with any blanks between.
        auto next = at + 1;
        while (next < size && IsBlank(answer[next]))
            ++next;
        // Without a colon, "id" is a value and not a key.
        if (next >= size || answer[next] != ':')
            continue;
        ++next;
        while (next < size && IsBlank(answer[next]))
            ++next;
        auto end = next;
        while (end < size && IsDigit(answer[end]))
            ++end;
        // A fraction or an exponent, as in 12.5 or 1e3, leaves the number untouched. So does a
        // minus sign, since no digit is found at `next`.
        const bool isWhole =
            end > next && (end == size || (answer[end] != '.' && answer[end] != 'e' && answer[end] != 'E'));
        if (!isWhole)
            continue;
        result += QStringView(answer).sliced(copied, next - copied);
        result += '"';
        result += QStringView(answer).sliced(next, end - next);
        result += '"';
        copied = end;
        // The loop's own increment then moves to `end`, the first character behind the number.
        at = end - 1;
    }
    result += QStringView(answer).sliced(copied);
    return result;
}

} // namespace Pevra
