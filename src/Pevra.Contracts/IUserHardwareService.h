#pragma once

#include "Pevra.Models/DeviceMetadata.h"
#include "Pevra.Toolkit/Task.h"

namespace Pevra {

/// Describes the computer that the application runs on.
class IUserHardwareService
{
public:
    virtual ~IUserHardwareService() = default;

    virtual Task<DeviceMetadata> Metadata() = 0;
    virtual bool IsTablet() = 0;
    virtual bool IsPhone() = 0;
    /// Whether call audio now goes to the loudspeaker. Never fails.
    virtual bool EnableSpeakerphoneIfAvailable() = 0;
    virtual QString Architecture() = 0;
};

} // namespace Pevra
