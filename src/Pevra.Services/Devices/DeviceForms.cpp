/*
 * Builds the form fields that save a device. SettingsForm starts with the fields common to all
 * devices and adds one of two groups by kind: zones and chime settings for hard-wired doorbells,
 * or wedge flags and live view settings for the rest. Incomplete zones throw while the form is
 * being built, so no partial form is returned.
 */
#include "DeviceForms.h"

#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Toolkit/Exception.h"

namespace Pevra {

namespace {

RequestParams WedgeFields(const PevraDevice& device)
{
    const auto& settings = device.Settings;
    RequestParams fields;
    // The key is repeated for each flag and the order carries the meaning: flags 1, 0, 1 give
    // three fields with the same name.
    for (const auto flag : settings.MotionZoneFlags)
        fields.emplace_back("porchlet[settings][motion_zones][]", flag);
    // A device outside the camera family that has an external connection sends its flags alone,
    // without the live view fields.
    if (DeviceKinds::IsMountoCamFamily(device.Kind) || !device.ExternalConnection) {
        // ReadSettings already fills a missing profile with "low", so "middle" applies to a device
        // whose settings were never an object, or whose profile was emptied later.
        fields.emplace_back("porchlet[settings][live_view_preset_profile]",
                            settings.LiveViewSetting.isEmpty() ? "middle" : settings.LiveViewSetting);
        fields.emplace_back("porchlet[settings][enable_vod]", settings.EnableVod ? 1 : 0);
    }
    return fields;
}

RequestParams ZoneFields(const MotionZone& zone, int number)
{
    // Must come before the loop, which indexes the points without a check of its own. Points
    // beyond PointCount are not sent.
    if (zone.Points.size() < MotionZone::PointCount)
        throw Exception("A motion zone of the device has too few points");
    // Zones and vertices count from 1 in the field names but from 0 in the lists. The first point
    // of the first zone is porchlet[settings][motion_zones][zone1][vertex1][x] and [y].
    const auto key = Format("porchlet[settings][motion_zones][zone{0}]", number);
    RequestParams fields{{key + "[name]", zone.Name}, {key + "[state]", zone.State}};
    for (int index = 0; index < MotionZone::PointCount; ++index) {
        fields.emplace_back(Format("{0}[vertex{1}][x]", key, index + 1), CoordinateText(zone.Points[index].X));
        fields.emplace_back(Format("{0}[vertex{1}][y]", key, index + 1), CoordinateText(zone.Points[index].Y));
    }
    return fields;
}

RequestParams HardWiredFields(const PevraDeviceSettings& settings)
{
    const auto& zones = settings.MotionZones;
    // The zones are unset when the cloud sent no zone object for the device. The size check guards
    // the indexing below.
    if (!zones || zones->Zones.size() < MotionZones::ZoneCount)
        throw Exception("The device's motion zones are missing");
    RequestParams fields{
        {"porchlet[settings][motion_zones][active_motion_filter]", zones->ActiveMotionFilter},
        {"porchlet[settings][motion_zones][sensitivity]", zones->Sensitivity},
        {"porchlet[settings][chime_settings][type]", settings.ChimeType},
        {"porchlet[settings][chime_settings][duration]", settings.ChimeDuration},
        {"porchlet[settings][chime_settings][enable]", settings.ChimeEnabled},
    };
    for (int index = 0; index < MotionZones::ZoneCount; ++index)
        fields = std::move(fields) + ZoneFields(zones->Zones[index], index + 1);
    return fields;
}

} // namespace

RequestParams SettingsForm(const PevraDevice& device)
{
    const auto& settings = device.Settings;
    const RequestParams common{
        {"porchlet[description]", device.Description},
        {"porchlet[settings][pir_sensitivity_1]", settings.PirSensitivity},
        {"porchlet[settings][motion_snooze_preset_profile]", settings.MotionSnoozePresetProfile},
        {"porchlet[settings][doorbell_volume]", settings.DoorbellVolume},
    };
    // The conditional evaluates one branch, so a device that is not hard-wired never fails for
    // lack of zones.
    return common + (DeviceKinds::IsHardWiredFamily(device.Kind) ? HardWiredFields(settings) : WedgeFields(device));
}

RequestParams LocationForm(const QString& noun, const QString& address, double longitude, double latitude)
{
    return {
        {noun + "[latitude]", CoordinateText(latitude)},
        {noun + "[longitude]", CoordinateText(longitude)},
        {noun + "[address]", address},
    };
}

} // namespace Pevra
