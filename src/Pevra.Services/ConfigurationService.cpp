/*
 * Stores settings as JSON text and opens the container anew for each operation. A value that
 * cannot be written or converted is logged and the call returns normally, while Reset logs the
 * error and throws it again.
 */
#include "ConfigurationService.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Platform/CredentialStore.h"
#include "Pevra.Toolkit/TypeName.h"

namespace Pevra {

namespace {

constexpr auto ContainerName = "PevraLabs";

/// In the order of the enumeration.
const QStringList EnvironmentNames{"Production", "Staging", "Development"};

} // namespace

void ConfigurationService::Set(const QString& key, const Json& value)
{
    // A null is never stored: setting it removes the key. This happens outside the try block, so a
    // failed removal reaches the caller.
    if (value.is_null())
        return Delete(key);
    try {
        _container().Write(key, QString::fromStdString(value.dump()));
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to serialize object {0} of type {1}", key, value.type_name());
    }
}

void ConfigurationService::SetBoolean(const QString& key, bool value)
{
    // Stored as a text and not as a JSON boolean, which is the form that GetBoolean reads.
    Set(key, value ? "True" : "False");
}

bool ConfigurationService::GetBoolean(const QString& key)
{
    // Letter case and outer blanks do not matter. A missing key, or any other text, counts as
    // false.
    return Get(key).value_or("").trimmed().toLower() == "true";
}

void ConfigurationService::Delete(const QString& key)
{
    _container().Remove(key);
}

void ConfigurationService::Reset()
{
    try {
        // The credentials go first. If that fails, the settings stay; if deleting the settings
        // fails, the credentials are already gone.
        CredentialStore::Remove();
        SettingsContainer::Delete(ContainerName);
    } catch (const std::exception& error) {
        _log.Error(error, "Error deleting container");
        throw;
    }
}

PevraEnvironment ConfigurationService::Environment()
{
    // The position in the list is the enumeration's value, so "Staging" gives 1. A missing or
    // unknown name gives -1 and falls back to Production.
    const auto index = EnvironmentNames.indexOf(Get(ConfigurationKeys::Environment).value_or(""));
    return index < 0 ? PevraEnvironment::Production : static_cast<PevraEnvironment>(index);
}

void ConfigurationService::Environment(PevraEnvironment environment)
{
    Set(ConfigurationKeys::Environment, EnvironmentNames.value(qToUnderlying(environment)));
}

void ConfigurationService::_read(const QString& key, const std::type_info& type,
                                 const std::function<void(const Json&)>& convert)
{
    // This stands outside the try block, so a container that cannot be opened reaches the caller,
    // unlike a bad value.
    const auto text = _container().Read(key);
    if (!text)
        return;
    try {
        const auto value = ParseJson(*text);
        if (!value)
            throw Exception("The stored text is not JSON");
        // `convert` is not called for a missing key, a stored null or unreadable text, so the
        // caller's default holds.
        if (!value->is_null())
            convert(*value);
    } catch (const std::exception& error) {
        _log.Error(error, "Error deserializing {0} of type {1}", key, TypeName(type));
    }
}

SettingsContainer ConfigurationService::_container() const
{
    try {
        return SettingsContainer(ContainerName);
    } catch (const std::exception& error) {
        _log.Error(error, "Exception in Container()");
        throw;
    }
}

} // namespace Pevra
