#pragma once

#include "Pevra.Models/NetworkConfiguration.h"
#include "Pevra.Models/WirelessNetwork.h"
#include "Pevra.Toolkit/Task.h"

#include <optional>
#include <vector>

namespace Pevra {

/// Talks to a device in set-up mode, over its own network. No operation fails: each logs what went wrong.
class IDeviceNetworkService
{
public:
    virtual ~IDeviceNetworkService() = default;

    /// The networks that the device sees, one per name and the strongest first; none when it gave no usable answer.
    virtual Task<std::vector<WirelessNetwork>> Networks() = 0;
    /// None when the device gave no usable answer.
    virtual Task<std::optional<Pevra::NetworkConfiguration>> NetworkConfiguration() = 0;
    /// Whether the device took the configuration.
    virtual Task<bool> NetworkConfiguration(DeviceConfiguration configuration) = 0;
};

} // namespace Pevra
