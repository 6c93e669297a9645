#pragma once

#include "Pevra.Models/SetupAttempt.h"
#include "Pevra.Toolkit/Task.h"

#include <memory>

namespace Pevra {

/// Brings a new device into the account, step by step.
class IDeviceSetupService
{
public:
    virtual ~IDeviceSetupService() = default;

    /// Opens the cloud's set-up record and stores it in the attempt; none when the cloud refuses or is unreachable.
    /// It fails for an attempt without coordinates and for a malformed answer. The other operations never fail.
    virtual Task<std::optional<SetupDescriptor>> BeginSetup(std::shared_ptr<SetupAttempt> setupAttempt) = 0;
    /// Writes the chosen home network to the device.
    virtual Task<bool> ApplySettings(std::shared_ptr<SetupAttempt> setupAttempt) = 0;
    virtual Task<bool> CompleteSetup(std::shared_ptr<SetupAttempt> setupAttempt) = 0;
    /// Whether the cloud's record has become valid.
    virtual Task<bool> IsValid(std::shared_ptr<SetupAttempt> setupAttempt) = 0;
    /// Marks the record for another attempt.
    virtual Task<> Retry(std::shared_ptr<SetupAttempt> setupAttempt) = 0;
};

} // namespace Pevra
