#include "AccessPoints.h"

#include <algorithm>
#include <set>

namespace Pevra {

std::vector<WirelessNetwork> DistinctByStrength(const std::vector<WirelessNetwork>& accessPoints)
{
    std::set<std::optional<QString>> names;
    // The place in the list breaks ties, which keeps equals in their order.
    std::vector<std::pair<qint64, std::size_t>> order;
    for (std::size_t place = 0; place < accessPoints.size(); ++place) {
        if (names.insert(accessPoints[place].Ssid).second)
            order.emplace_back(accessPoints[place].Rssi, place);
    }
    std::ranges::sort(order);
    std::vector<WirelessNetwork> networks;
    networks.reserve(order.size());
    for (const auto& [rssi, place] : order)
        networks.push_back(accessPoints[place]);
    return networks;
}

} // namespace Pevra
