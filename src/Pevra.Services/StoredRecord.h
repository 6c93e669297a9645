#pragma once

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Json.h"

#include <QDateTime>

namespace Pevra {

/// For the from_json of a record that is kept in the settings. The member's name may be in any letter case; a missing
/// or null member leaves the field as it is, and one of the wrong kind is thrown.
template <typename T>
void ReadStoredField(const Json& record, const QString& name, T& field)
{
    if (!record.is_object())
        throw Exception("The stored value is not a record");
    for (const auto& [key, value] : record.items()) {
        if (name.compare(QString::fromStdString(key), Qt::CaseInsensitive) == 0 && !value.is_null())
            field = value.template get<T>();
    }
}

} // namespace Pevra

/// The stored form of a date and time: "2016-05-01T12:00:00.25+02:00".
template <>
struct nlohmann::adl_serializer<QDateTime>
{
    static void to_json(Pevra::Json& json, const QDateTime& time);
    static void from_json(const Pevra::Json& json, QDateTime& time);
};
