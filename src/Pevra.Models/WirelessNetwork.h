#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace Pevra {

/// A network that a device in set-up mode sees.
struct WirelessNetwork
{
    int Index = 0;
    std::optional<QString> Ssid;
    /// The larger, the weaker the signal.
    qint64 Rssi = 0;
    QString NwType;
    std::optional<QString> Security;
    int Channel = 0;
};

struct WirelessNetworks
{
    std::vector<WirelessNetwork> Networks;
};

} // namespace Pevra
