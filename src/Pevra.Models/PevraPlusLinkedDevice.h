#pragma once

#include "PevraDevice.h"

namespace Pevra {

/// A device as a partner service sees it.
struct IPevraPlusLinkedDevice
{
    qint64 PartnerId = 0;
    /// The partner may use the device.
    bool IsLinked = false;
};

/// A device of the account as it is offered to a partner service.
struct PevraPlusLinkedDevice : IPevraPlusLinkedDevice, IPevraDevice
{
    bool IsOwner = false;
    QString OwnerEmail;

    static PevraPlusLinkedDevice FromPevraDevice(const PevraDevice& device)
    {
        return {{}, device, device.IsOwner, device.Owner.Email};
    }
};

} // namespace Pevra
