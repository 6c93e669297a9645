#pragma once

#include "Pevra.Models/SubscriptionNotification.h"
#include "Pevra.Toolkit/Task.h"

#include <optional>

namespace Pevra {

/// The account's billing notices.
class INotificationService
{
public:
    virtual ~INotificationService() = default;

    /// The current notice, if there is one.
    virtual Task<std::optional<SubscriptionNotification>> Get() = 0;
};

} // namespace Pevra
