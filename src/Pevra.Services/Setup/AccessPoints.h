#pragma once

#include "Pevra.Models/WirelessNetwork.h"

#include <vector>

namespace Pevra {

/// The first access point of each name, the strongest first; equals keep their order. In time n log n, since a device
/// may list as many as its answer holds.
std::vector<WirelessNetwork> DistinctByStrength(const std::vector<WirelessNetwork>& accessPoints);

} // namespace Pevra
