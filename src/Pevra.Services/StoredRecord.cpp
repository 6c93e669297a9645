/*
 * Converts dates to and from their stored JSON text, with a fixed text standing for a null date in
 * both directions.
 */
#include "StoredRecord.h"

#include <QRegularExpression>

namespace {

/// How a null date-time is stored.
constexpr auto ZeroTime = "0001-01-01T00:00:00+00:00";

} // namespace

void nlohmann::adl_serializer<QDateTime>::to_json(Pevra::Json& json, const QDateTime& time)
{
    // Turns ".250+02:00" into ".25+02:00" and drops ".000" whole. The text must have its
    // milliseconds, or the zeros of "12:00:00" would go instead.
    static const QRegularExpression trailingZeros(R"(\.?0*(?=[+-]\d\d:\d\d$))");
    auto text = time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
    json = time.isValid() ? text.replace('Z', "+00:00").remove(trailingZeros) : QString(ZeroTime);
}

void nlohmann::adl_serializer<QDateTime>::from_json(const Pevra::Json& json, QDateTime& time)
{
    const auto text = json.get<QString>();
    const auto parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        throw Pevra::Exception("The stored text is not a date");
    time = text == ZeroTime ? QDateTime() : parsed;
}
