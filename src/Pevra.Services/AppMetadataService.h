#pragma once

#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IConfigurationService.h"

#include <memory>

namespace Pevra {

/// Holds this run's start in memory and the installation date in the settings.
class AppMetadataService : public IAppMetadataService
{
public:
    explicit AppMetadataService(std::shared_ptr<IConfigurationService> configurationService);

    void StartTime(const QDateTime& time) override;
    QDateTime StartTime() override;
    QString Version() override;
    QDateTime AppInstallationDate() override;

private:
    std::shared_ptr<IConfigurationService> _configurationService;
    std::optional<QDateTime> _startTime;
};

} // namespace Pevra
