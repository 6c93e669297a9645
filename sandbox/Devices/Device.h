#pragma once

#include "Pevra.Toolkit/Json.h"

#include <set>

namespace Pevra::Sandbox {

/// A doorbell, camera or chime as the cloud keeps it.
struct Device
{
    qint64 Id = 0;
    qint64 OwnerId = 0;
    QString Kind;
    QString Description;
    /// The hardware identifier.
    QString DeviceId;
    QString FirmwareVersion = "1.8.4";
    QString Address;
    double Latitude = 0;
    double Longitude = 0;
    QString TimeZone = "America/Los_Angeles";
    int BatteryLife = 100;
    bool ExternalConnection = false;
    Json Features = {{"motions_enabled", true}, {"show_recordings", true}, {"show_vod_settings", true}};
    /// As they are sent: Settings["chime_settings"]["duration"].
    Json Settings;
    /// The accounts that it is shared with.
    std::set<qint64> SharedWith;
    /// The accounts that have turned its press alerts off, and its motion alerts.
    std::set<qint64> Unsubscribed;
    std::set<qint64> UnsubscribedMotions;

    bool IsChime() const { return Kind.startsWith("chime"); }
    bool IsCamera() const { return Kind.startsWith("mounto_cam"); }
    bool IsHardWired() const { return Kind.startsWith("hwb"); }
    bool IsVisibleTo(qint64 accountId) const { return accountId == OwnerId || SharedWith.contains(accountId); }
};

} // namespace Pevra::Sandbox
