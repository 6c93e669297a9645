#pragma once

#include "BusService.h"
#include "sandbox/World.h"

namespace Pevra::Sandbox {

/// NetworkManager's interface, once started: tells which Wi-Fi network this machine is on. The home network has
/// internet access while the world is online.
class NetworkManager : public Feature
{
public:
    static constexpr auto HomeNetwork = "Alder House";

    explicit NetworkManager(World& world);

    void Start() override { _bus.Start(); }

    /// Only the home network leads to the internet.
    void Join(const QString& network);
    void Disconnect() { Join({}); }
    /// Empty while disconnected.
    QString Network() const { return _network; }

private:
    void _publish();

    World& _world;
    BusService _bus{"org.freedesktop.NetworkManager"};
    QString _network;
    int _connections = 0;
};

} // namespace Pevra::Sandbox
