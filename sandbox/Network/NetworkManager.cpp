/*
 * Describes the current Wi-Fi network as a chain of bus objects: the manager points to an active
 * connection, which points to an access point with the SSID. Join and a change of the world's
 * online state both rebuild the chain through _publish.
 */
#include "NetworkManager.h"

namespace Pevra::Sandbox {

namespace {

enum State : uint { Disconnected = 20, ConnectedSite = 60, ConnectedGlobal = 70 };
enum Connectivity : uint { None = 1, Limited = 3, Full = 4 };

} // namespace

NetworkManager::NetworkManager(World& world) : _world(world)
{
    Join(HomeNetwork);
    QObject::connect(&world, &World::onlineChanged, &_bus, [this] { _publish(); });
}

void NetworkManager::Join(const QString& network)
{
    _network = network;
    // A new number gives each join new object paths, so PrimaryConnection changes even when the
    // same network is joined again.
    ++_connections;
    _publish();
}

void NetworkManager::_publish()
{
    const QString name = "org.freedesktop.NetworkManager";
    const QString manager = "/org/freedesktop/NetworkManager";
    if (_network.isEmpty()) {
        _bus.Publish(
            manager, name,
            {{"State", uint(Disconnected)}, {"Connectivity", uint(None)}, {"PrimaryConnection", ObjectPath("/")}});
        return;
    }

    const QString accessPoint = manager + "/AccessPoint/" + QString::number(_connections);
    const QString connection = manager + "/ActiveConnection/" + QString::number(_connections);
    // At home and online this gives 70 and 4; on another network, or offline, 60 and 3.
    const bool hasInternet = _network == HomeNetwork && _world.IsOnline();
    // Published from the far end, so that each path exists before an object refers to it.
    _bus.Publish(accessPoint, name + ".AccessPoint", {{"Ssid", _network.toUtf8()}});
    _bus.Publish(connection, name + ".Connection.Active",
                 {{"Id", _network}, {"Type", "802-11-wireless"}, {"SpecificObject", ObjectPath(accessPoint)}});
    _bus.Publish(manager, name,
                 {{"State", uint(hasInternet ? ConnectedGlobal : ConnectedSite)},
                  {"Connectivity", uint(hasInternet ? Full : Limited)},
                  {"PrimaryConnection", ObjectPath(connection)}});
}

} // namespace Pevra::Sandbox
