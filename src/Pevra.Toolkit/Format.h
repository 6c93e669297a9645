#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>

#include <initializer_list>
#include <optional>
#include <string>

namespace Pevra {

/// A value as text that never depends on the locale: a number has a point and the fewest digits that read back alike.
template <typename T>
QString ToText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_enum_v<T>)
        return QString::number(qToUnderlying(value));
    else if constexpr (std::is_integral_v<T>)
        return QString::number(value);
    else if constexpr (std::is_floating_point_v<T>)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    else if constexpr (std::is_same_v<T, QUrl>)
        return value.toString(QUrl::FullyEncoded);
    else if constexpr (std::is_same_v<T, std::string>)
        return QString::fromStdString(value);
    else
        return QString(value);
}

template <typename T>
QString ToText(const std::optional<T>& value)
{
    return value ? ToText(*value) : QString();
}

namespace Detail {

QString Format(const QString& format, std::initializer_list<QString> arguments);

} // namespace Detail

/// Puts the arguments in the places "{0}", "{1}", ...; "{{" and "}}" stand for braces and any other brace fails.
template <typename... Arguments>
QString Format(const QString& format, const Arguments&... arguments)
{
    return Detail::Format(format, {ToText(arguments)...});
}

} // namespace Pevra
