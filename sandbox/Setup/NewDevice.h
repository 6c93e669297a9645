#pragma once

#include "sandbox/World.h"

namespace Pevra::Sandbox {

/// A Wi-Fi network within the new device's reach.
struct AccessPoint
{
    QString Ssid;
    int Rssi = 0;
    /// "none", "wep" or a kind of WPA.
    QString Security;
    /// For WEP, the key's index, a colon and the key.
    QString Password;
    int Channel = 6;
};

/// A device fresh from its box. It answers only while this machine is on its own network, which `join-wifi` arranges,
/// and closes that network once it has accepted a configuration.
class NewDevice : public Feature
{
public:
    /// The texts of a configuration document by their paths: "client/wireless/ssid".
    using Configuration = QMap<QString, QString>;

    static constexpr auto WifiPassword = "sunflower";

    explicit NewDevice(World& world);

    std::vector<AccessPoint> AccessPoints;
    /// The kind code, which `join-wifi` sets.
    QString Kind = "doorbell";
    bool IsOutdated = false;

    QString MacAddress() const;
    QString OwnNetwork() const;
    /// The last one that it accepted.
    const Configuration& Accepted() const { return _accepted; }
    /// Whether that configuration got it onto a network.
    bool IsOnline() const;
    /// Puts this device aside for the next, which has another MAC address.
    void UnboxNext();

private:
    QString _joinWifi(const QStringList& arguments);
    QString _guessKind() const;
    bool _isJoined() const;
    void _route(const QString& pattern, Answer (NewDevice::*answer)(const Request&));
    Answer _accessPoints(const Request&);
    Answer _network(const Request&);
    Answer _configure(const Request& request);

    World& _world;
    int _serial = 0x4F20;
    bool _wasAsked = false;
    Configuration _accepted;
};

} // namespace Pevra::Sandbox
