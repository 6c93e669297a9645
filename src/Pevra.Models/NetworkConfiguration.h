#pragma once

#include <QString>

#include <optional>

namespace Pevra {

struct NetworkIpSettings
{
    /// "dhcp" or "static".
    QString IpType;
    QString IpAddress;
    QString SubnetMask;
    QString Gateway;
    QString DnsAddr;
};

struct NetworkWirelessSettings
{
    QString Ssid;
    int Channel = 0;
    QString Security;
    /// For a WEP network, the key's index and the key, joined by a colon.
    QString Password;
    QString WepAuth;
    QString EapType;
    QString EapUsername;
    QString EapPassword;
};

/// How a device joins the home network.
struct NetworkClientSettings
{
    QString SecretKey;
    std::optional<NetworkWirelessSettings> Wireless;
    std::optional<NetworkIpSettings> Ip;
};

/// The network document that is read from a device.
struct NetworkConfiguration
{
    std::optional<NetworkClientSettings> Client;
    QString ObjectId;
    QString MacAddress;
    QString LastError;
};

/// The configuration document that is written to a device.
struct DeviceConfiguration
{
    QString ObjectId;
    std::optional<NetworkClientSettings> Client;
    QString Mode;
    QString AppMode;
};

} // namespace Pevra
