#pragma once

#include "ChimeType.h"
#include "NetworkConfiguration.h"
#include "SetupDescriptor.h"
#include "SetupType.h"
#include "WirelessNetwork.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace Pevra {

/// The state of the set-up wizard, which its pages share and fill in one after another.
struct SetupAttempt
{
    Pevra::SetupType SetupType = Pevra::SetupType::Porchlet;
    Pevra::ChimeType ChimeType = Pevra::ChimeType::Mechanical;
    QDateTime StartTime;
    int Attempts = 0;
    QString Name;
    QString Address;
    std::optional<double> Longitude;
    std::optional<double> Latitude;
    std::optional<SetupDescriptor> Descriptor;
    std::vector<Pevra::WirelessNetwork> Networks;
    std::optional<Pevra::NetworkConfiguration> NetworkConfiguration;
    /// The home network that the user chose.
    std::optional<Pevra::WirelessNetwork> WirelessNetwork;
    std::optional<QString> WifiPassword;
    int WepIndex = 0;
    std::optional<QString> WepMode;
    bool IsStaticIp = false;
    QString StaticIpAddress;
    QString SubnetMask;
    QString Gateway;
    QString DnsServer;
    /// What was written to the device.
    std::optional<DeviceConfiguration> FinalConfiguration;
    bool IsUpdatingFirmware = false;
    QString Status;
    /// The device's id in the cloud, once it is known.
    qint64 DeviceId = 0;
};

} // namespace Pevra
