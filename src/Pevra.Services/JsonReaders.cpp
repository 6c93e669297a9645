#include "JsonReaders.h"

#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace Pevra {

namespace {

[[noreturn]] void FailAsNot(Read::Key key, const QString& expected)
{
    throw Exception(Format(R"(The member "{0}" of the answer is not {1})", std::string(key), expected));
}

/// A number's rounded value, or a text, as decimal digits.
QString DigitsOf(const Json& value)
{
    if (value.is_number_float())
        return QString::number(std::nearbyint(value.get<double>()), 'f', 0);
    return value.is_string() ? value.get<QString>().trimmed() : JsonText(value);
}

template <typename T>
T Integer(const Json& object, Read::Key key)
{
    const auto& value = Read::Member(object, key);
    if (!value.is_number() && !value.is_string())
        return 0;

    static const QRegularExpression needlessSign(R"(^\+(?=\d)|^-(?=0+$))");
    const auto digits = DigitsOf(value).remove(needlessSign).toStdString();
    T result{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    if (error != std::errc() || end != digits.data() + digits.size())
        FailAsNot(key, "a whole number within range");
    return result;
}

} // namespace

const Json& Read::Member(const Json& object, Key key)
{
    static const Json absent;
    const auto member = object.find(std::string(key));
    return member == object.end() ? absent : *member;
}

const Json& Read::Object(const Json& object, Key key)
{
    if (!IsObject(object, key))
        FailAsNot(key, "an object");
    return Member(object, key);
}

const Json& Read::Array(const Json& object, Key key)
{
    if (!IsArray(object, key))
        FailAsNot(key, "an array");
    return Member(object, key);
}

const Json& Read::AsObject(const Json& element)
{
    if (!element.is_object())
        throw Exception("An element of the answer is not an object");
    return element;
}

bool Read::IsNull(const Json& object, Key key)
{
    return Member(object, key).is_null();
}

bool Read::IsString(const Json& object, Key key)
{
    return Member(object, key).is_string();
}

bool Read::IsObject(const Json& object, Key key)
{
    return Member(object, key).is_object();
}

bool Read::IsArray(const Json& object, Key key)
{
    return Member(object, key).is_array();
}

QString Read::String(const Json& object, Key key)
{
    return NullableString(object, key).value_or(QString());
}

std::optional<QString> Read::NullableString(const Json& object, Key key)
{
    const auto& value = Member(object, key);
    return value.is_string() ? std::optional(value.get<QString>()) : std::nullopt;
}

std::optional<bool> Read::NullableBool(const Json& object, Key key)
{
    const auto& value = Member(object, key);
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() > 0;
    const auto word = String(object, key).trimmed().toLower();
    if (word == "true" || word == "false")
        return word == "true";
    return std::nullopt;
}

bool Read::Bool(const Json& object, Key key)
{
    return NullableBool(object, key).value_or(false);
}

int Read::Int(const Json& object, Key key)
{
    return Integer<int>(object, key);
}

qint64 Read::Long(const Json& object, Key key)
{
    return Integer<qint64>(object, key);
}

quint64 Read::ULong(const Json& object, Key key)
{
    return Integer<quint64>(object, key);
}

double Read::Double(const Json& object, Key key)
{
    if (const auto& value = Member(object, key); value.is_number())
        return value.get<double>();
    const auto number = QLocale::c().toDouble(String(object, key));
    return std::isfinite(number) ? number : 0;
}

double Read::Decimal(const Json& object, Key key)
{
    if (!IsNull(object, key) && !Member(object, key).is_number())
        FailAsNot(key, "a number");
    return QString::number(Double(object, key), 'g', 15).toDouble();
}

std::optional<QDateTime> Read::NullableDateTimeOffset(const Json& object, Key key)
{
    static const QRegularExpression namedUtc(" (UTC|GMT)$");
    static const QRegularExpression blankBeforeOffset(R"( (?=[+-]\d\d:?\d\d$))");
    auto text = String(object, key).trimmed().replace(namedUtc, " +0000");
    auto time = QDateTime::fromString(text, Qt::RFC2822Date);
    if (!time.isValid())
        time = QDateTime::fromString(text.remove(blankBeforeOffset), Qt::ISODateWithMs);
    return time.isValid() ? std::optional(time.toLocalTime()) : std::nullopt;
}

QDateTime Read::Timestamp(const Json& object, Key key)
{
    return NullableDateTimeOffset(object, key).value_or(QDateTime());
}

} // namespace Pevra
