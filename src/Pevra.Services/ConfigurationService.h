/*
 * Declares the settings service that reads and writes through a container opened for each call, so
 * that a change is seen by the next read.
 */
#pragma once

#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Platform/SettingsContainer.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Keeps each setting as JSON text in the settings container, and nothing in memory.
class ConfigurationService : public IConfigurationService
{
public:
    void Set(const QString& key, const Json& value) override;
    void SetBoolean(const QString& key, bool value) override;
    bool GetBoolean(const QString& key) override;
    void Delete(const QString& key) override;
    void Reset() override;
    PevraEnvironment Environment() override;
    void Environment(PevraEnvironment environment) override;

private:
    // `convert` gets the parsed value and may throw, which is logged; `type` serves just for that
    // log entry.
    void _read(const QString& key, const std::type_info& type,
               const std::function<void(const Json&)>& convert) override;
    // Logs and rethrows when the container cannot be opened.
    SettingsContainer _container() const;

    Logger _log{"ConfigurationService"};
};

} // namespace Pevra
