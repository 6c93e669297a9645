#pragma once

#include "ChimeType.h"
#include "IPevraDevice.h"
#include "MotionZones.h"

#include <optional>
#include <vector>

namespace Pevra {

/// What the cloud enables for a device.
struct PevraDeviceFeatures
{
    bool MotionsEnabled = false;
    bool ShowRecordings = false;
    bool EnableLiveViewSettings = false;
};

struct PevraDeviceOwner
{
    qint64 Id = 0;
    QString Email;
    QString FirstName;
    QString LastName;
};

struct PevraDeviceSettings
{
    std::vector<QString> MotionSnoozePresets;
    /// The drawn zones of a hard-wired doorbell; none when the cloud sent none, and for every other kind.
    std::optional<Pevra::MotionZones> MotionZones;
    /// The fixed wedges of every other kind, in their order: 1 is on, 0 is off.
    std::vector<qint64> MotionZoneFlags;
    qint64 PirSensitivity = 0;
    QString MotionSnoozePresetProfile;
    /// The volume of a chime.
    qint64 Volume = 0;
    /// The volume of a doorbell's own sound.
    qint64 DoorbellVolume = 0;
    /// "low", "middle" or "high".
    QString LiveViewSetting;
    /// Live view on demand.
    bool EnableVod = false;
    Pevra::ChimeType ChimeType = Pevra::ChimeType::Mechanical;
    /// In seconds.
    int ChimeDuration = 0;
    bool ChimeEnabled = false;
};

/// A doorbell, camera or chime of the account. Screens share one through a shared_ptr; a copy shares nothing.
struct PevraDevice : IPevraDevice
{
    QString Address;
    qint64 BatteryLife = 0;
    bool ExternalConnection = false;
    PevraDeviceFeatures Features;
    QString FirmwareVersion;
    double Longitude = 0;
    double Latitude = 0;
    PevraDeviceOwner Owner;
    PevraDeviceSettings Settings;
    /// The user is alerted to presses of its button.
    bool Subscribed = false;
    bool SubscribedMotions = false;
    QString TimeZone;
    /// False for a device that another account shares with the user.
    bool IsOwner = false;
};

} // namespace Pevra
