#pragma once

#include "Pevra.Models/PevraEnvironment.h"
#include "Pevra.Toolkit/Json.h"

#include <functional>
#include <optional>
#include <typeinfo>

namespace Pevra {

/// The settings, which outlast the run and are shared by the application's processes. See ConfigurationKeys.
class IConfigurationService
{
public:
    virtual ~IConfigurationService() = default;

    /// Null removes the key. A value that cannot be written is logged, and the earlier one stays.
    virtual void Set(const QString& key, const Json& value) = 0;
    virtual void SetBoolean(const QString& key, bool value) = 0;

    /// None when the key is missing, or (which is logged) when its value does not read as a T.
    template <typename T = QString>
    std::optional<T> Get(const QString& key)
    {
        std::optional<T> value;
        _read(key, typeid(T), [&value](const Json& stored) { value = stored.get<T>(); });
        return value;
    }

    /// False when the key is missing or unreadable.
    virtual bool GetBoolean(const QString& key) = 0;
    virtual void Delete(const QString& key) = 0;
    /// Removes every setting, and with them the session.
    virtual void Reset() = 0;
    /// Production unless another has been chosen.
    virtual PevraEnvironment Environment() = 0;
    virtual void Environment(PevraEnvironment environment) = 0;

protected:
    /// Hands the stored value, if there is one, to `convert`, which throws when it is not of the `type` asked for.
    virtual void _read(const QString& key, const std::type_info& type,
                       const std::function<void(const Json&)>& convert) = 0;
};

} // namespace Pevra
