#pragma once

#include <QString>

#include <optional>

namespace Pevra {

// A text without a value is left out of the device's document; an empty one is an empty element.

struct NetworkIpSettings
{
    /// "dhcp" or "static".
    std::optional<QString> IpType;
    std::optional<QString> IpAddress;
    std::optional<QString> SubnetMask;
    std::optional<QString> Gateway;
    std::optional<QString> DnsAddr;
};

struct NetworkWirelessSettings
{
    std::optional<QString> Ssid;
    int Channel = 0;
    std::optional<QString> Security;
    /// For a WEP network, the key's index and the key, joined by a colon.
    std::optional<QString> Password;
    std::optional<QString> WepAuth;
    std::optional<QString> EapType;
    std::optional<QString> EapUsername;
    std::optional<QString> EapPassword;
};

/// How a device joins the home network.
struct NetworkClientSettings
{
    std::optional<QString> SecretKey;
    std::optional<NetworkWirelessSettings> Wireless;
    std::optional<NetworkIpSettings> Ip;
};

/// The network document that is read from a device.
struct NetworkConfiguration
{
    std::optional<NetworkClientSettings> Client;
    std::optional<QString> ObjectId;
    QString MacAddress;
    QString LastError;
};

/// The configuration document that is written to a device.
struct DeviceConfiguration
{
    std::optional<QString> ObjectId;
    std::optional<NetworkClientSettings> Client;
    std::optional<QString> Mode;
    std::optional<QString> AppMode;
};

} // namespace Pevra
