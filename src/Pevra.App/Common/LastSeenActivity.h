#pragma once

#include "Pevra.Models/PevraDevice.h"
#include "Pevra.Models/SubscriptionNotification.h"

#include <memory>
#include <optional>
#include <vector>

namespace Pevra {

/// What the activity page heard from the cloud last in this run, which it shows while the cloud cannot be reached,
/// as when the computer is still on a new device's Wi-Fi.
struct LastSeenActivity
{
    /// The account that it was heard for: another sees none of it.
    qint64 UserId = 0;
    std::vector<std::shared_ptr<PevraDevice>> Devices;
    std::optional<SubscriptionNotification> Notice;
};

} // namespace Pevra
