#pragma once

#include "IPevraDevice.h"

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
};

} // namespace Pevra
