/*
 * Turns the cloud's device JSON into models. ReadPorchlet and ReadChime share ReadDevice, which
 * reads the identity, the owner and then the settings, whose shape depends on the device's kind;
 * ReadLink reuses the identity and owner readers. Members that must be right go through Required,
 * which throws and so fails the whole device, while the others are read through the Read helpers
 * alone.
 */
#include "DeviceJson.h"

#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Services/JsonReaders.h"
#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"

namespace Pevra {

namespace {

/// How many snooze presets and wedges a device has when the cloud does not say.
constexpr int DefaultListSize = 5;

/// Throws unless the member is there and passes the test.
const Json& Required(const Json& object, const std::string& key, bool (Json::*test)() const noexcept = nullptr)
{
    // On a value that is not an object, find gives the end, so this is reported as a missing
    // member too.
    const auto member = object.find(key);
    // Without a test, presence is enough, and even a null passes.
    if (member == object.end() || (test && !std::invoke(test, *member)))
        throw Exception(Format(R"(The member "{0}" of a device is missing or malformed)", key));
    // The reference points into `object`, which must outlive it.
    return *member;
}

/// A value of any kind as the text that is sent back. A string loses its quotation marks, or each save would add a
/// pair.
QString AnyAsText(const Json& value)
{
    return value.is_string() ? value.get<QString>() : JsonText(value);
}

qint64 WholeNumber(const Json& value)
{
    // Read::Long looks a value up by its member name, so a bare array item is wrapped in a small
    // object first. Required then rejects anything that is not a number.
    const Json holder{{"number", value}};
    Required(holder, "number", &Json::is_number);
    return Read::Long(holder, "number");
}

MotionZone ReadZone(const Json& zones, const QString& id)
{
    // The id is also the member's name, such as "zone1", and is kept in the zone.
    const auto& json = Read::Object(zones, id.toStdString());
    MotionZone zone{.Id = id,
                    .Name = Required(json, "name", &Json::is_string).get<QString>(),
                    .State = AnyAsText(Required(json, "state"))};
    for (int number = 1; number <= MotionZone::PointCount; ++number) {
        const auto& vertex = Read::Object(json, "vertex" + std::to_string(number));
        const ZoneVertex point{Required(vertex, "x", &Json::is_number), Required(vertex, "y", &Json::is_number)};
        // A zone counts as drawn once the coordinates of one vertex add up to more than 0. With
        // all vertices at (0, 0) it stays undrawn; a single one at (0.2, 0) is enough to change
        // that.
        zone.ZoneDrawn |= point.X + point.Y > 0;
        zone.Points.push_back(point);
    }
    return zone;
}

MotionZones ReadZones(const Json& json)
{
    MotionZones zones{.ActiveMotionFilter = AnyAsText(Required(json, "active_motion_filter")),
                      .Sensitivity = Read::Long(json, "sensitivity")};
    // Zones are numbered from 1, as ZoneFields writes them back. The list always ends up with
    // ZoneCount entries, because a zone that lacks a required member throws.
    for (int number = 1; number <= MotionZones::ZoneCount; ++number)
        zones.Zones.push_back(ReadZone(json, Format("zone{0}", number)));
    return zones;
}

void ReadChimeSettings(const Json& json, PevraDeviceSettings& settings)
{
    settings.ChimeType = ChimeType(int(WholeNumber(Required(json, "type", &Json::is_number))));
    settings.ChimeEnabled = Required(json, "enable", &Json::is_boolean);
    // Called for its check alone: a missing duration, or one that is not a number, throws here
    // before it is read.
    Required(json, "duration", &Json::is_number);
    settings.ChimeDuration = Read::Int(json, "duration");
}

PevraDeviceSettings ReadSettings(const Json& json, bool isHardWired)
{
    // No snooze preset is made up: an empty name would be offered as a choice and sent as the device's profile.
    PevraDeviceSettings settings;
    // Gives a device without a flag array five zero flags, so that the form still has wedges to
    // send.
    settings.MotionZoneFlags.resize(DefaultListSize);
    if (!json.is_object())
        return settings;

    settings.Volume = Read::Long(json, "volume");
    settings.DoorbellVolume = Read::Long(json, "doorbell_volume");
    settings.PirSensitivity = Read::Long(json, "pir_sensitivity_1");
    settings.MotionSnoozePresetProfile = Read::String(json, "motion_snooze_preset_profile");
    if (const auto& presets = Read::Member(json, "motion_snooze_presets"); presets.is_array())
        presets.get_to(settings.MotionSnoozePresets);

    const auto& zones = Read::Member(json, "motion_zones");
    if (isHardWired) {
        // A hard-wired device describes its zones as an object and not as flags, so the default
        // flags are dropped.
        settings.MotionZoneFlags.clear();
        // Without a zone object MotionZones stays unset. The device can still be shown, but
        // SettingsForm throws for it.
        if (zones.is_object())
            settings.MotionZones = ReadZones(zones);
        if (const auto& chime = Read::Member(json, "chime_settings"); chime.is_object())
            ReadChimeSettings(chime, settings);
    } else if (zones.is_array()) {
        // The array replaces the defaults entirely, so there are as many flags as the cloud sent.
        // One item that is not a number fails the device.
        settings.MotionZoneFlags = Map(zones, WholeNumber);
    }

    settings.EnableVod = Read::Bool(json, "enable_vod");
    settings.LiveViewSetting = Read::String(json, "live_view_preset_profile");
    // Covers both a missing and an empty profile, so that the form sends a real choice.
    if (settings.LiveViewSetting.isEmpty())
        settings.LiveViewSetting = "low";
    return settings;
}

// Shared by whole devices and links, which carry the same identifying members.
IPevraDevice ReadIdentity(const Json& json)
{
    return {.Id = Read::Long(json, "id"),
            .DeviceId = Read::String(json, "device_id"),
            .Description = Read::String(json, "description"),
            .Kind = Read::String(json, "kind")};
}

PevraDeviceOwner ReadOwner(const Json& json)
{
    return {.Id = Read::Long(json, "id"),
            .Email = Read::String(json, "email"),
            .FirstName = Read::String(json, "first_name"),
            .LastName = Read::String(json, "last_name")};
}

PevraDevice ReadDevice(const Json& json)
{
    PevraDevice device{ReadIdentity(json)};
    device.IsOwner = Read::Bool(json, "owned");
    device.Address = Read::String(json, "address");
    device.BatteryLife = Read::Long(json, "battery_life");
    device.ExternalConnection = Read::Bool(json, "external_connection");
    const auto& features = Read::Member(json, "features");
    device.Features = {.MotionsEnabled = Read::Bool(features, "motions_enabled"),
                       .ShowRecordings = Read::Bool(features, "show_recordings"),
                       .EnableLiveViewSettings = Read::Bool(features, "show_vod_settings")};
    device.FirmwareVersion = Read::String(json, "firmware_version");
    device.Latitude = Read::Double(json, "latitude");
    device.Longitude = Read::Double(json, "longitude");
    // The owner is optional, but one that is given must have an id, or the device fails.
    if (const auto& owner = Read::Member(json, "owner"); owner.is_object()) {
        // A number reads as well as a text, so that an id that escaped the rewrite cannot cost the whole list.
        Required(owner, "id");
        device.Owner = ReadOwner(owner);
    }
    // Needs the kind that was read above, because it decides whether motion_zones is expected as
    // an object or as an array. ReadPorchlet may correct the kind afterwards; the settings are not
    // read again.
    device.Settings = ReadSettings(Read::Member(json, "settings"), DeviceKinds::IsHardWiredFamily(device.Kind));
    device.Subscribed = Read::Bool(json, "subscribed");
    device.SubscribedMotions = Read::Bool(json, "subscribed_motions");
    device.TimeZone = Read::String(json, "time_zone");
    return device;
}

} // namespace

PevraDevice ReadPorchlet(const Json& json)
{
    // The prefix is compared without regard to case, so "MNC-1.2" also marks a camera. A device
    // already in that family keeps its more exact kind.
    auto device = ReadDevice(json);
    // Some cameras are listed under a doorbell's kind; their firmware gives them away.
    if (device.FirmwareVersion.startsWith("mnc-", Qt::CaseInsensitive) && !DeviceKinds::IsMountoCamFamily(device.Kind))
        device.Kind = "mounto_cam";
    return device;
}

PevraDevice ReadChime(const Json& json)
{
    return ReadDevice(json);
}

LinkedPevraDevice ReadLink(const Json& json)
{
    // The owner is read here without the check for an id that ReadDevice makes.
    auto link = LinkedPevraDevice::Of(ReadIdentity(json), ReadOwner(Read::Member(json, "owner")));
    link.CallAlerts = Read::Bool(json, "call_alerts");
    link.MotionAlerts = Read::Bool(json, "motion_alerts");
    // Being in the answer is what makes it a link, so no member is read for this. ChimeService
    // later adds devices that do not come through here.
    link.IsLinked = true;
    return link;
}

} // namespace Pevra
