#pragma once

#include "Pevra.Models/NetworkConfiguration.h"
#include "Pevra.Models/WirelessNetwork.h"
#include "Pevra.Toolkit/Task.h"

#include <vector>

namespace Pevra {

/// Talks to a device in set-up mode, over its own network.
class IDeviceNetworkService
{
public:
    virtual ~IDeviceNetworkService() = default;

    /// The networks that the device sees.
    virtual Task<std::vector<WirelessNetwork>> Networks() = 0;
    virtual Task<Pevra::NetworkConfiguration> NetworkConfiguration() = 0;
    /// Whether the device took the configuration.
    virtual Task<bool> NetworkConfiguration(DeviceConfiguration configuration) = 0;
};

} // namespace Pevra
