#pragma once

#include "Pevra.Toolkit/Collections.h"
#include "Pevra.Toolkit/Json.h"

#include <QDateTime>

#include <optional>
#include <string_view>

/// Reads the members of the cloud's answers. A missing member, a null and an `object` that is no object all read as
/// absent; unless a reader says otherwise, so does a member of another kind.
namespace Pevra::Read {

using Key = std::string_view;

/// Null when absent. Like Object and Array, it refers into `object`.
const Json& Member(const Json& object, Key key);
/// These two throw unless the member is of their kind.
const Json& Object(const Json& object, Key key);
const Json& Array(const Json& object, Key key);

/// The element of an array itself; throws unless it is an object.
const Json& AsObject(const Json& element);

/// What `read` makes of each element of the array; throws unless all are objects.
template <typename Reader>
auto Objects(const Json& array, Reader read)
{
    return Map(array, [&read](const Json& element) { return read(AsObject(element)); });
}

/// The same for the member's elements; none when it is not an array.
template <typename Reader>
auto Objects(const Json& object, Key key, Reader read)
{
    const Json& member = Member(object, key);
    return Objects(member.is_array() ? member : Json::array(), read);
}

bool IsNull(const Json& object, Key key);
bool IsString(const Json& object, Key key);
bool IsObject(const Json& object, Key key);
bool IsArray(const Json& object, Key key);

QString String(const Json& object, Key key);
std::optional<QString> NullableString(const Json& object, Key key);

/// A boolean, a number (true above zero) or the word "true" or "false" in any letter case.
std::optional<bool> NullableBool(const Json& object, Key key);
bool Bool(const Json& object, Key key);

/// A number, rounded half to even, or a text of digits. Any other text, and a value out of range, is thrown.
int Int(const Json& object, Key key);
qint64 Long(const Json& object, Key key);
quint64 ULong(const Json& object, Key key);

/// A number or a numeric text, whose decimal separator is a point in every locale.
double Double(const Json& object, Key key);
/// An amount of money, rounded to 15 significant digits. A member that is not a number is thrown.
double Decimal(const Json& object, Key key);

/// A text with a date and time, in local time. Timestamp gives a null date-time for an absent one.
std::optional<QDateTime> NullableDateTimeOffset(const Json& object, Key key);
QDateTime Timestamp(const Json& object, Key key);

} // namespace Pevra::Read
