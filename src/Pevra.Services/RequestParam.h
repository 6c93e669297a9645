#pragma once

#include "Pevra.Toolkit/Format.h"

#include <optional>
#include <vector>

namespace Pevra {

/// One field of a form or a query. Its value is anything that ToText writes. A field whose value is an empty optional
/// is sent empty in a form and left out of a query.
struct RequestParam
{
    template <typename T>
    RequestParam(QString key, const T& value) : Key(std::move(key)), Value(ToText(value))
    {}

    template <typename T>
    RequestParam(QString key, const std::optional<T>& value)
        : Key(std::move(key)), Value(value ? std::optional(ToText(*value)) : std::nullopt)
    {}

    /// Sent as it stands, never encoded.
    QString Key;
    std::optional<QString> Value;
};

using RequestParams = std::vector<RequestParam>;

RequestParams operator+(RequestParams first, const RequestParams& second);

/// A coordinate as the cloud takes it: at most 15 significant digits, which hides the noise of arithmetic.
QString CoordinateText(double value);

/// "key=value&key=value", with the values in form encoding.
QString FormText(const RequestParams& fields);

} // namespace Pevra
