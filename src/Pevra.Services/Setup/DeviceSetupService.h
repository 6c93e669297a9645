/*
 * Declares the steps of a device set-up, which keep their progress in the SetupAttempt that the
 * caller passes, not in the service. BeginSetup comes first, because the other steps need the
 * cloud record that it puts there.
 */
#pragma once

#include "Pevra.Contracts/IDeviceNetworkService.h"
#include "Pevra.Contracts/IDeviceSetupService.h"
#include "Pevra.Services/SignedInServiceBase.h"

namespace Pevra {

/// Carries the cloud's record of a set-up through its life, and hands the device what the record gave.
class DeviceSetupService : public IDeviceSetupService, public SignedInServiceBase
{
public:
    DeviceSetupService(std::shared_ptr<IConfigurationService> configurationService,
                       std::shared_ptr<ISessionService> sessionService,
                       std::shared_ptr<IDeviceNetworkService> deviceNetworkService);

    Task<std::optional<SetupDescriptor>> BeginSetup(std::shared_ptr<SetupAttempt> attempt) override;
    Task<bool> ApplySettings(std::shared_ptr<SetupAttempt> attempt) override;
    Task<bool> CompleteSetup(std::shared_ptr<SetupAttempt> attempt) override;
    Task<bool> IsValid(std::shared_ptr<SetupAttempt> attempt) override;
    Task<> Retry(std::shared_ptr<SetupAttempt> attempt) override;

private:
    // Throws when the attempt lacks its record or home network; ApplySettings turns that into
    // false.
    Task<bool> _applySettings(std::shared_ptr<SetupAttempt> attempt);
    // Updates the attempt from the cloud's answer, and leaves its exceptions to IsValid.
    Task<bool> _isValid(std::shared_ptr<SetupAttempt> attempt);

    const std::shared_ptr<IDeviceNetworkService> _deviceNetworkService;
};

} // namespace Pevra
