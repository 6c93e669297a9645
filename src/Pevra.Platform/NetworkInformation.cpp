/*
 * Tells what the network reaches by reading NetworkManager's properties over the system bus, and
 * signals when the relevant ones change. A query goes from the manager to its primary connection
 * and, on Wi-Fi, to the access point, each path coming from the object before. A failed read gives
 * an empty map, whose missing values read as 0 or empty text, so the queries need no error
 * handling of their own.
 */
#include "NetworkInformation.h"

#include "Bus.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

namespace Pevra {

namespace {

// NetworkManager's NMState and NMConnectivityState.
constexpr uint StateUnknown = 0;
constexpr uint StateConnectedLocal = 50;
constexpr uint StateConnectedGlobal = 70;
constexpr uint ConnectivityPortal = 2;

BusObject NetworkManager(const QString& path = "/org/freedesktop/NetworkManager", const QString& subInterface = {})
{
    const QString name = "org.freedesktop.NetworkManager";
    return {QDBusConnection::SystemBus, name, path, name + subInterface};
}

/// Empty when there is no such object, which may have gone since it was named.
Task<QVariantMap> PropertiesOf(BusObject object)
{
    // D-Bus has no null path, so "/" stands for no object.
    if (object.Path.isEmpty() || object.Path == "/")
        co_return {};
    try {
        co_return co_await object.Properties();
    } catch (const std::exception&) {
        co_return {};
    }
}

QString PathIn(const QVariantMap& properties, const QString& name)
{
    return properties[name].value<QDBusObjectPath>().path();
}

NetworkConnectivityLevel LevelOf(const QVariantMap& manager)
{
    const auto state = manager["State"].toUInt();
    // The states are ordered, so one comparison covers all that come before a local connection.
    // From 50 on, anything but 70 depends on Connectivity: 2 gives constrained access, other
    // values local access.
    if (state < StateConnectedLocal)
        return NetworkConnectivityLevel::None;
    if (state == StateConnectedGlobal)
        return NetworkConnectivityLevel::InternetAccess;
    return manager["Connectivity"].toUInt() == ConnectivityPortal ? NetworkConnectivityLevel::ConstrainedInternetAccess
                                                                  : NetworkConnectivityLevel::LocalAccess;
}

} // namespace

NetworkInformation::NetworkInformation()
    : _changes(std::make_unique<BusSignal>(NetworkManager().PropertiesInterface(), "PropertiesChanged",
                                           [this](const QVariantList& arguments) {
                                               // The signal's arguments are the interface, the
                                               // changed properties and the names of invalidated
                                               // ones; only the second is looked at.
                                               const auto changed = qdbus_cast<QVariantMap>(arguments.value(1));
                                               if (changed.contains("State") || changed.contains("Connectivity") ||
                                                   changed.contains("PrimaryConnection"))
                                                   Q_EMIT networkStatusChanged();
                                           }))
{}

NetworkInformation::~NetworkInformation() = default;

Task<std::optional<ConnectionProfile>> NetworkInformation::GetInternetConnectionProfile()
{
    const auto manager = co_await PropertiesOf(NetworkManager());
    // A failed read and a reported state of 0 both end here, and the default profile claims
    // internet access.
    if (manager["State"].toUInt() == StateUnknown)
        co_return ConnectionProfile{};

    const auto level = LevelOf(manager);
    const auto active =
        co_await PropertiesOf(NetworkManager(PathIn(manager, "PrimaryConnection"), ".Connection.Active"));
    // Without a readable primary connection, state 70 still yields a profile, with an empty name;
    // lower states yield none.
    if (active.isEmpty() && level != NetworkConnectivityLevel::InternetAccess)
        co_return std::nullopt;

    ConnectionProfile profile{active["Id"].toString(), level};
    if (active["Type"].toString() == "802-11-wireless") {
        // For Wi-Fi the connection's specific object is its access point. If that has gone, Ssid
        // stays empty and the profile keeps the connection's Id as its name.
        const auto accessPoint =
            co_await PropertiesOf(NetworkManager(PathIn(active, "SpecificObject"), ".AccessPoint"));
        profile.Ssid = QString::fromUtf8(accessPoint["Ssid"].toByteArray());
        // Desktops name connections as they like ("Auto Home", "Home 1"); the network's own name is what users know.
        if (!profile.Ssid.isEmpty())
            profile.ProfileName = profile.Ssid;
    }
    co_return profile;
}

Task<bool> NetworkInformation::HasInternetAccess()
{
    const auto profile = co_await GetInternetConnectionProfile();
    co_return profile && profile->ConnectivityLevel == NetworkConnectivityLevel::InternetAccess;
}

} // namespace Pevra

#include "moc_NetworkInformation.cpp"
