#pragma once

#include "IndexedOrderedMap.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace Pevra {

/// Keeps the order of members and all 64 bits of a whole number.
using Json = nlohmann::basic_json<IndexedOrderedMap>;

/// None when the text is not JSON, or is nested too deeply to be handled safely.
std::optional<Json> ParseJson(const QString& text);

/// Compact JSON text.
QString JsonText(const Json& value);

} // namespace Pevra

template <>
struct nlohmann::adl_serializer<QString>
{
    static void to_json(Pevra::Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const Pevra::Json& json, QString& text)
    {
        text = QString::fromStdString(json.get<std::string>());
    }
};

template <typename T>
struct nlohmann::adl_serializer<std::optional<T>>
{
    static void to_json(Pevra::Json& json, const std::optional<T>& value)
    {
        json = value ? Pevra::Json(*value) : Pevra::Json();
    }
    static void from_json(const Pevra::Json& json, std::optional<T>& value)
    {
        value = json.is_null() ? std::nullopt : std::optional(json.get<T>());
    }
};
