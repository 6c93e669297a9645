#pragma once

#include "Pevra.Models/SubscriptionStatus.h"
#include "Pevra.Toolkit/Task.h"

namespace Pevra {

/// The account's cloud-recording plan and the devices that it covers.
class ISubscriptionService
{
public:
    virtual ~ISubscriptionService() = default;

    /// None when it cannot be read.
    virtual Task<std::optional<SubscriptionStatus>> Status() = 0;
    /// These three give false when the change was not made.
    virtual Task<bool> SelectPlan(qint64 planId) = 0;
    virtual Task<bool> SelectDevice(qint64 deviceId) = 0;
    virtual Task<bool> RemoveDevice(qint64 deviceId) = 0;
};

} // namespace Pevra
