/*
 * The tests feed JSON answers to the device service and check the devices that List makes of them.
 * Parsed wraps a single device in a whole answer and returns the result, while HardWired builds a
 * complete hard-wired doorbell for tests to change or damage. Readable input is compared field by
 * field. A failed or malformed answer does not make List throw: it logs an error and gives an
 * empty list, even if only one device in it is bad.
 */
#include "DeviceServicesTest.h"

namespace Pevra::Testing {

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// A hard-wired doorbell whose second zone is drawn.
Json HardWired()
{
    Json zones{{"active_motion_filter", 1}, {"sensitivity", 9}};
    for (const auto* zone : {"zone1", "zone2", "zone3"}) {
        // The state is a number here and reaches the zone as the text "2"; a state that is already
        // text is kept as it is.
        zones[zone] = {{"name", QString("Name of ") + zone}, {"state", 2}};
        for (int vertex = 1; vertex <= 8; ++vertex)
            zones[zone]["vertex" + std::to_string(vertex)] = {{"x", 0}, {"y", 0}};
    }
    // Coordinates other than zero are not enough to make a zone count as drawn. Those of zone 3
    // add up to 4 - 4 = 0, and it is expected as not drawn, while those of zone 2 add up to 10.25.
    zones["zone2"]["vertex3"] = {{"x", 10}, {"y", 0.25}};
    zones["zone3"]["vertex1"] = {{"x", 4}, {"y", -4}};
    // The kind is in capitals, so the family must be recognised in any case for the zones and
    // chime settings to be read.
    return {{"kind", "HWB_V2"},
            {"settings",
             {{"motion_zones", zones}, {"chime_settings", {{"type", -2}, {"enable", true}, {"duration", 2.5}}}}}};
}

class DeviceListTest : public DeviceServicesTest
{
protected:
    /// What the service makes of one device, given as JSON text.
    PevraDevice Parsed(const QString& device)
    {
        NextAnswerIs(R"({"porchlets":[)" + device + R"(],"authorized_porchlets":[],"chimes":[],"mounto_cams":[]})");
        // An empty list makes at(0) throw, which is how the test of malformed devices notices that
        // nothing came back.
        return *Await(Devices->List()).at(0);
    }
};

TEST_F(DeviceListTest, TheGroupsComeInAFixedOrderAndFirmwareRevealsCamerasButNotAmongChimes)
{
    // The groups stand here in the reverse of the order expected from the service, so the order of
    // the answer cannot be what decides.
    NextAnswerIs(R"({
        "mounto_cams": [{"id": 6, "kind": "mounto_cam_v3", "firmware_version": "mnc-1"}],
        "chimes": [{"id": 5, "kind": "chime_max", "firmware_version": "mnc-1"}],
        "authorized_porchlets": [{"id": 4, "firmware_version": "mnc-1", "owned": true}],
        "porchlets": [{"id": 9, "kind": "Doorbell"}, {"id": 3, "kind": "doorbell", "firmware_version": "MNC-2"}]})");

    const auto devices = Await(Devices->List());

    EXPECT_THAT(Map(devices, &PevraDevice::Id), ElementsAre(9, 3, 4, 5, 6));
    // Firmware beginning with mnc, in either case, turns devices 3 and 4 into cameras. The chime
    // keeps its kind despite the same firmware, and so does the mounto_cam_v3, which already has a
    // more precise one.
    EXPECT_THAT(Map(devices, &PevraDevice::Kind),
                ElementsAre("Doorbell", "mounto_cam", "mounto_cam", "chime_max", "mounto_cam_v3"));
    EXPECT_THAT(Map(devices, &PevraDevice::IsOwner), ElementsAre(false, false, true, false, false));
    EXPECT_EQ(SentBy(Devices->List()), "GET pevra_devices?auth_token=hush&api_version=9");
}

TEST_F(DeviceListTest, EveryMemberReachesItsField)
{
    // The id is 2^53 + 1, which a double cannot hold, so reading it as a floating-point number
    // would give a neighbouring id. The battery life and the longitude come as text and the
    // external connection as a number, and all three must still be converted.
    const auto device = Parsed(R"({
        "id": 9007199254740993, "owned": true, "address": "1 Elm St, Rye", "battery_life": "73", "description": "Porch",
        "device_id": "ab12", "external_connection": 1, "firmware_version": "1.2", "kind": "doorbell",
        "latitude": 47.5, "longitude": "-8.25", "subscribed": true, "subscribed_motions": false, "time_zone": "Europe/Zurich",
        "features": {"motions_enabled": true, "show_recordings": false, "show_vod_settings": true},
        "owner": {"id": 42, "email": "a@b.example", "first_name": "Ann", "last_name": "Bell"},
        "settings": {"volume": 3, "doorbell_volume": 4, "pir_sensitivity_1": 5, "motion_snooze_preset_profile": "b",
                     "motion_snooze_presets": ["a", "b"], "motion_zones": [1, 0, 1.5, 2.5], "enable_vod": true,
                     "live_view_preset_profile": "high", "chime_settings": {"type": 1, "enable": true, "duration": 4}}})");

    EXPECT_THAT(IPevraDevice(device), FieldsAre(9007199254740993, "ab12", "Porch", "doorbell"));
    EXPECT_THAT(std::tie(device.Address, device.Latitude, device.Longitude, device.TimeZone),
                FieldsAre("1 Elm St, Rye", 47.5, -8.25, "Europe/Zurich"));
    EXPECT_THAT(std::tie(device.BatteryLife, device.ExternalConnection, device.FirmwareVersion),
                FieldsAre(73, true, "1.2"));
    EXPECT_THAT(std::tie(device.IsOwner, device.Subscribed, device.SubscribedMotions), FieldsAre(true, true, false));
    EXPECT_THAT(device.Features, FieldsAre(true, false, true));
    EXPECT_THAT(device.Owner, FieldsAre(42, "a@b.example", "Ann", "Bell"));
    // Flags are rounded with halves going to the even number, so 1.5 and 2.5 both become 2. The
    // chime settings in the answer are ignored because a plain doorbell is not hard-wired, hence
    // the defaults at the end.
    EXPECT_THAT(device.Settings, FieldsAre(ElementsAre("a", "b"), testing::Eq(std::nullopt), ElementsAre(1, 0, 2, 2), 5,
                                           "b", 3, 4, "high", true, ChimeType::Mechanical, 0, false));
}

TEST_F(DeviceListTest, MissingSettingsHaveDefaults)
{
    // Only the motion flags and the live view preset depend on what is missing; the other defaults
    // are the same in each case.
    const auto defaults = [](const auto& flags, const char* liveView) {
        return FieldsAre(ElementsAre(), testing::Eq(std::nullopt), flags, 0, "", 0, 0, liveView, false,
                         ChimeType::Mechanical, 0, false);
    };
    const auto allOff = ElementsAre(0, 0, 0, 0, 0);

    // Without any settings the live view preset stays empty; settings that lack it or leave it
    // empty give "low". A hard-wired doorbell gets no flags, where other kinds get five zeros.
    EXPECT_THAT(Parsed(R"({"owner": null, "features": 3})").Settings, defaults(allOff, ""));
    EXPECT_THAT(Parsed(R"({"settings": {"live_view_preset_profile": ""}})").Settings, defaults(allOff, "low"));
    EXPECT_THAT(Parsed(R"({"kind": "hwb_v1", "settings": {}})").Settings, defaults(ElementsAre(), "low"));
}

TEST_F(DeviceListTest, AHardWiredDoorbellHasDrawnZonesAndChimeSettings)
{
    auto json = HardWired();
    json["settings"]["motion_zones"]["zone3"]["state"] = "on";

    const auto settings = Parsed(JsonText(json)).Settings;

    // The type -2 maps to its own enum value, and the duration of 2.5 becomes 2.
    EXPECT_THAT(std::tie(settings.ChimeType, settings.ChimeEnabled, settings.ChimeDuration),
                FieldsAre(ChimeType::NotSetEuPowerKit, true, 2));
    const auto eight = testing::SizeIs(8);
    ASSERT_THAT(settings.MotionZones.value(),
                FieldsAre("1", 9,
                          ElementsAre(FieldsAre("zone1", "Name of zone1", false, "2", eight),
                                      FieldsAre("zone2", "Name of zone2", true, "2", eight),
                                      FieldsAre("zone3", "Name of zone3", false, "on", eight))));
    // Points count from 0 and vertices from 1, so vertex3 is Points[2].
    EXPECT_THAT(settings.MotionZones->Zones[1].Points[2], FieldsAre(10, 0.25));

    json["settings"]["motion_zones"]["active_motion_filter"] = "people";
    EXPECT_EQ(Parsed(JsonText(json)).Settings.MotionZones.value().ActiveMotionFilter, "people");
}

TEST_F(DeviceListTest, HoweverTheAnswerIsLaidOutEveryDeviceKeepsItsIdAndOwner)
{
    // One owner id is written as 8 and the other as 8.0, and both must be read as 8, next to a
    // device id too large for a double.
    const QString minified = R"({"porchlets":[{"id":9007199254740993,"owner":{"id":8}}],"authorized_porchlets":[],)"
                             R"("chimes":[{"id":5,"owner":{"id":8.0,"email":"a@b.example"}}],"mounto_cams":[]})";
    // The replacements may work on the whole text because no string in it holds a colon, a comma
    // or a brace.
    const QString answers[] = {
        minified,
        "{\n  \"porchlets\": [\n    {\n      \"id\": 9007199254740993,\n      \"owner\": {\n        \"id\": 8\n      }\n"
        "    }\n  ],\n  \"authorized_porchlets\": [],\n  \"chimes\": [\n    {\n      \"id\": 5,\n      \"owner\": {\n"
        "        \"id\": 8.0,\n        \"email\": \"a@b.example\"\n      }\n    }\n  ],\n  \"mounto_cams\": []\n}\n",
        QString(minified).replace(":", " :\r\n\t").replace(",", " ,\r\n"),
        QString(minified).replace(":", ":  ").replace("{", "{\t"),
    };
    for (const auto& answer : answers) {
        NextAnswerIs(answer);
        const auto devices = Await(Devices->List());
        ASSERT_EQ(devices.size(), 2) << qPrintable(answer);
        EXPECT_THAT(std::tie(devices[0]->Id, devices[0]->Owner.Id, devices[1]->Id, devices[1]->Owner.Id),
                    FieldsAre(9007199254740993, 8, 5, 8));
    }
}

TEST_F(DeviceListTest, AMalformedListIsLoggedAndGivesNoDevicesAtAll)
{
    // In turn: a device that is no object, an id that is no number, an owner without an id, a null
    // among the presets, a flag given as text, and a flag far beyond the range of an integer.
    QStringList devices{"7",
                        R"({"id": "seven"})",
                        R"({"owner": {}})",
                        R"({"settings": {"motion_snooze_presets": ["a", null]}})",
                        R"({"settings": {"motion_zones": [1, "1"]}})",
                        R"({"settings": {"motion_zones": [1e30]}})"};
    // Each of these members is required for a hard-wired doorbell. HardWired builds a fresh
    // document for each path, so exactly one member is missing at a time.
    for (const std::string path :
         {"motion_zones/active_motion_filter", "motion_zones/zone3", "motion_zones/zone1/name",
          "motion_zones/zone1/state", "motion_zones/zone2/vertex8", "motion_zones/zone2/vertex1/y",
          "chime_settings/type", "chime_settings/enable", "chime_settings/duration"})
        devices << JsonText(HardWired().patch({{{"op", "remove"}, {"path", "/settings/" + path}}}));

    // An intact device stands before the bad one. If only the bad one were dropped, at(0) would
    // find the other and nothing would be thrown.
    for (const auto& device : devices)
        EXPECT_THROW(Parsed("{}," + device), std::exception) << qPrintable(device);
    // A null in place of a group also discards the intact device in another group.
    NextAnswerIs(R"({"porchlets": [{}], "authorized_porchlets": [], "chimes": null, "mounto_cams": []})");
    EXPECT_TRUE(Await(Devices->List()).empty());
    EXPECT_TRUE(Log.Contains("error PevraDeviceService: Exception in porchlet list"));
}

TEST_F(DeviceListTest, AFailedRequestIsLoggedAndGivesNoDevices)
{
    for (const auto& failure : Failures()) {
        Cloud.Api.Once("*", failure);
        EXPECT_TRUE(Await(Devices->List()).empty());
    }
    // Each kind of failure must be logged exactly once, so the count equals the number of
    // failures.
    EXPECT_EQ(Log.Count("error PevraDeviceService: Exception in porchlet list"), Failures().size());
}

} // namespace

} // namespace Pevra::Testing
