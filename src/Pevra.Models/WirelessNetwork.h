#pragma once

#include <QString>

#include <vector>

namespace Pevra {

/// A network that a device in set-up mode sees.
struct WirelessNetwork
{
    int Index = 0;
    QString Ssid;
    qint64 Rssi = 0;
    QString NwType;
    QString Security;
    int Channel = 0;
};

struct WirelessNetworks
{
    std::vector<WirelessNetwork> Networks;
};

} // namespace Pevra
