/*
 * Keeps the start time in memory for this run and records the first one it is given as the
 * installation date. The start time has to be set before it is read, since reading it earlier
 * throws.
 */
#include "AppMetadataService.h"

#include "StoredRecord.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Platform/DeviceInformation.h"

namespace Pevra {

AppMetadataService::AppMetadataService(std::shared_ptr<IConfigurationService> configurationService)
    : _configurationService(std::move(configurationService))
{}

void AppMetadataService::StartTime(const QDateTime& time)
{
    // A stored date is never overwritten, so later runs keep it. If the setting has been deleted,
    // the next start counts as the installation.
    if (AppInstallationDate().isNull())
        _configurationService->Set(ConfigurationKeys::AppInstallationDate, time);
    _startTime = time;
}

QDateTime AppMetadataService::StartTime()
{
    if (!_startTime)
        throw Exception("App start time was not set");
    return *_startTime;
}

QString AppMetadataService::Version()
{
    return DeviceInformation::AppVersion();
}

QDateTime AppMetadataService::AppInstallationDate()
{
    return _configurationService->Get<QDateTime>(ConfigurationKeys::AppInstallationDate).value_or(QDateTime());
}

} // namespace Pevra
