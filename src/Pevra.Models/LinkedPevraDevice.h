#pragma once

#include "PevraDevice.h"

namespace Pevra {

/// A device that is linked to a chime or could be, or a chime that is linked to a device or could be.
struct LinkedPevraDevice : IPevraDevice
{
    /// The chime sounds for presses of the button.
    bool CallAlerts = false;
    bool MotionAlerts = false;
    /// The link exists in the cloud.
    bool IsLinked = false;
    QString OwnerEmail;
    QString OwnerFirstName;
    QString OwnerLastName;
    qint64 OwnerId = 0;

    /// An entry that is not linked.
    static LinkedPevraDevice Of(const IPevraDevice& device, const PevraDeviceOwner& owner)
    {
        return {device, false, false, false, owner.Email, owner.FirstName, owner.LastName, owner.Id};
    }
};

} // namespace Pevra
