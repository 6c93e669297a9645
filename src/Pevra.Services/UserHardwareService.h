#pragma once

#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Toolkit/Logger.h"

namespace Pevra {

/// Puts the platform's device information into the words that the cloud knows.
class UserHardwareService : public IUserHardwareService, public Owner
{
public:
    UserHardwareService(std::shared_ptr<IAppMetadataService> appMetadataService,
                        std::shared_ptr<IConfigurationService> configurationService);

    Task<DeviceMetadata> Metadata() override;
    bool IsTablet() override;
    bool IsPhone() override;
    bool EnableSpeakerphoneIfAvailable() override;
    QString Architecture() override;

    /// The window's size as "1280x800"; empty without a window.
    static QString Resolution();

private:
    Logger _log{"UserHardwareService"};
    std::shared_ptr<IAppMetadataService> _appMetadataService;
    std::shared_ptr<IConfigurationService> _configurationService;
};

} // namespace Pevra
