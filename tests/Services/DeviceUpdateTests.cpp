/*
 * The tests change devices through the device service and check the form that is sent, then read
 * the device back where the demo cloud takes part. Tests of the form alone script an empty answer
 * and use DeviceOfKind, whose device 7 need not exist in the cloud. The others start from Listed,
 * change the copy they get and save it. Which fields follow the common Head depends on the kind
 * and the power supply. Input that does not fit a hard-wired doorbell's form throws before
 * anything is sent.
 */
#include "DeviceServicesTest.h"
#include "Pevra.Services/PevraApiException.h"

namespace Pevra::Testing {

namespace {

using testing::ElementsAre;

using DeviceUpdateTest = DeviceServicesTest;

// These fields come first for every kind tested here. The comma in the description is sent as %2C
// and the space as a plus.
const QString Head = "PUT porchlets/7 auth_token=hush&api_version=9&porchlet[description]=Door%2C+left"
                     "&porchlet[settings][pir_sensitivity_1]=4&porchlet[settings][motion_snooze_preset_profile]=light"
                     "&porchlet[settings][doorbell_volume]=6";

std::shared_ptr<PevraDevice> DeviceOfKind(const QString& kind)
{
    PevraDevice device{{.Id = 7, .Description = "Door, left", .Kind = kind}};
    // The two volumes differ so that a mix-up shows: the 6 of DoorbellVolume is sent, while the 9
    // of Volume does not appear in any expected form.
    device.Settings = {.MotionZoneFlags = {1, 0},
                       .PirSensitivity = 4,
                       .MotionSnoozePresetProfile = "light",
                       .Volume = 9,
                       .DoorbellVolume = 6,
                       .EnableVod = true,
                       .ChimeType = ChimeType::NotSet,
                       .ChimeDuration = 3,
                       .ChimeEnabled = true};
    return std::make_shared<PevraDevice>(device);
}

TEST_F(DeviceUpdateTest, OnlyCamerasAndDoorbellsOnBatterySendLiveViewSettingsAfterTheirWedges)
{
    Cloud.Api.Always("*", Answer::NoContent());
    const QString wedges = "&porchlet[settings][motion_zones][]=1&porchlet[settings][motion_zones][]=0";
    const QString liveView = "&porchlet[settings][live_view_preset_profile]=middle&porchlet[settings][enable_vod]=1";
    // An external connection takes the live view settings away from a doorbell but not from a
    // camera. An empty kind is treated like a doorbell.
    const std::tuple<QString, bool, QString> cases[] = {
        {"doorbell", true, wedges},
        {"doorbell", false, wedges + liveView},
        {"", false, wedges + liveView},
        {"MOUNTO_CAM_v3", true, wedges + liveView},
    };

    for (const auto& [kind, hasExternalConnection, tail] : cases) {
        const auto device = DeviceOfKind(kind);
        device->ExternalConnection = hasExternalConnection;
        EXPECT_EQ(SentBy(Devices->Update(device)), Head + tail);
    }
}

TEST_F(DeviceUpdateTest, AHardWiredDoorbellSendsExactlyThreeZonesOfEightPointsOrNothing)
{
    Cloud.Api.Always("*", Answer::NoContent());
    const auto device = DeviceOfKind("HWB_v1");
    MotionZones zones{"1", 10};
    QString expected = Head + "&porchlet[settings][motion_zones][active_motion_filter]=1"
                              "&porchlet[settings][motion_zones][sensitivity]=10"
                              "&porchlet[settings][chime_settings][type]=-1"
                              "&porchlet[settings][chime_settings][duration]=3"
                              "&porchlet[settings][chime_settings][enable]=true";
    // Four zones of nine points are more than the form holds, so the fourth zone and each ninth
    // point must be left out of it.
    for (int n = 1; n <= 4; ++n) {
        auto& zone = zones.Zones.emplace_back(MotionZone{.Name = QString("Z%1").arg(n), .State = "2"});
        // The numbers tell where a point belongs: x carries the zone and y the vertex, so a point
        // sent in the wrong place would show.
        for (int m = 1; m <= 9; ++m)
            zone.Points.push_back({n + 0.5, double(m)});
    }
    for (int n = 1; n <= 3; ++n) {
        const auto key = QString("&porchlet[settings][motion_zones][zone%1]").arg(n);
        expected += QString("%1[name]=Z%2%1[state]=2").arg(key).arg(n);
        // Each arg fills the lowest mark left: first the key, then the vertex, then the zone. Zone
        // 2 with vertex 3 thus ends in [vertex3][x]=2.5 and [vertex3][y]=3.
        for (int m = 1; m <= 8; ++m)
            expected += QString("%1[vertex%2][x]=%3.5%1[vertex%2][y]=%2").arg(key).arg(m).arg(n);
    }

    device->Settings.MotionZones = zones;
    EXPECT_EQ(SentBy(Devices->Update(device)), expected);

    // The input shrinks step by step: a third zone with 7 points, then only two zones that are
    // long enough, then no zones at all. Each must be refused on its own account.
    device->Settings.MotionZones->Zones[2].Points.resize(7);
    EXPECT_THROW(Await(Devices->Update(device)), Exception);
    device->Settings.MotionZones->Zones.resize(2);
    EXPECT_THROW(Await(Devices->Update(device)), Exception);
    device->Settings.MotionZones.reset();
    EXPECT_THROW(Await(Devices->Update(device)), Exception);
    // Only the first update reached the cloud, so the three refusals came before any request.
    EXPECT_EQ(Cloud.Api.Count(), 1);
}

TEST_F(DeviceUpdateTest, WhatIsSavedIsReadBackHoweverOftenItIsSaved)
{
    const auto gate = Listed(DemoDevice::SideGate);
    // Quotes and a comma need escaping on the way out and must come back unchanged.
    gate->Description = "Gate, \"north\"";
    gate->Settings.ChimeType = ChimeType::Digital;
    auto& zone = gate->Settings.MotionZones.value().Zones[1];
    zone.State = "on";
    // A value as small as 0.00001 must not be lost when it is written as text and read again.
    zone.Points[7] = {0.25, 1e-5};
    Await(Devices->Update(gate));
    // What was read back is saved a second time, so a value that changed a little with each save,
    // such as a quote escaped twice, would show below.
    Await(Devices->Update(Listed(DemoDevice::SideGate)));

    const auto saved = Listed(DemoDevice::SideGate);
    EXPECT_EQ(saved->Description, "Gate, \"north\"");
    EXPECT_EQ(saved->Settings.ChimeType, ChimeType::Digital);
    EXPECT_EQ(saved->Settings.MotionZones->Zones[1].State, "on");
    EXPECT_THAT(saved->Settings.MotionZones->Zones[1].Points[7], testing::FieldsAre(0.25, 1e-5));

    const auto camera = Listed(DemoDevice::Backyard);
    camera->Settings.MotionZoneFlags = {0, 1, 0, 0, 1};
    camera->Settings.LiveViewSetting = "high";
    camera->Settings.EnableVod = false;
    Await(Devices->Update(camera));

    const auto settings = Listed(DemoDevice::Backyard)->Settings;
    EXPECT_THAT(settings.MotionZoneFlags, ElementsAre(0, 1, 0, 0, 1));
    EXPECT_EQ(settings.LiveViewSetting, "high");
    EXPECT_FALSE(settings.EnableVod);
}

TEST_F(DeviceUpdateTest, ALocationIsSentWithPointsInEveryLocale)
{
    const auto device = Listed(DemoDevice::FrontDoor);
    device->Address = "1 Elm St, Rye";
    // As a double this sum is slightly more than 0.3, but the form carries the short 0.3.
    device->Latitude = 0.1 + 0.2;
    device->Longitude = -8;
    // The guard takes the current locale before German is set, and puts it back however the test
    // ends, so that later tests are not affected.
    const auto restoreLocale = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    // German writes a comma as the decimal separator, which would turn 0.3 into 0,3 if the numbers
    // followed the default locale.
    QLocale::setDefault(QLocale::German);

    EXPECT_EQ(SentBy(Devices->UpdateLocation(device)),
              "PUT porchlets/101 auth_token=hush&api_version=9&porchlet[latitude]=0.3&porchlet[longitude]=-8"
              "&porchlet[address]=1+Elm+St%2C+Rye");
    EXPECT_EQ(Listed(DemoDevice::FrontDoor)->Address, "1 Elm St, Rye");
}

TEST_F(DeviceUpdateTest, AlertsAreSwitchedOneByOneAndADeviceIsRemoved)
{
    const QString form = " auth_token=hush&api_version=9";
    // This lists the devices anew and so sends a request of its own. It is called only after
    // SentBy has read the request under test.
    const auto alerts = [this] {
        const auto device = Listed(DemoDevice::FrontDoor);
        return std::pair(device->Subscribed, device->SubscribedMotions);
    };

    EXPECT_EQ(SentBy(Devices->UnsubscribeAlerts(101)), "POST porchlets/101/unsubscribe" + form);
    // Switching off one kind of alert must leave the other as it was.
    EXPECT_EQ(alerts(), std::pair(false, true));
    EXPECT_EQ(SentBy(Devices->UnsubscribeMotions(101)), "POST porchlets/101/motions_unsubscribe" + form);
    EXPECT_EQ(SentBy(Devices->SubscribeAlerts(101)), "POST porchlets/101/subscribe" + form);
    EXPECT_EQ(alerts(), std::pair(true, false));
    EXPECT_EQ(SentBy(Devices->SubscribeMotions(101)), "POST porchlets/101/motions_subscribe" + form);
    EXPECT_EQ(alerts(), std::pair(true, true));
    EXPECT_EQ(SentBy(Devices->Delete(101)), "DELETE porchlets/101" + form);
    EXPECT_FALSE(Listed(DemoDevice::FrontDoor));
}

TEST_F(DeviceUpdateTest, ARefusedWriteFailsWithTheCloudsMessage)
{
    EXPECT_EQ(FailureOf<PevraApiException>(Devices->Update(Listed(DemoDevice::NeighboursPorch))),
              "Only the owner of the device can do that.");

    const auto device = Listed(DemoDevice::FrontDoor);
    device->Description = "Renamed";
    // Without flags the form has no motion zones, and the cloud refuses it as a whole: the new
    // description, though sent along, is not stored.
    device->Settings.MotionZoneFlags.clear();
    EXPECT_EQ(FailureOf<PevraApiException>(Devices->Update(device)), "porchlet[settings][motion_zones][] is missing");
    EXPECT_EQ(Listed(DemoDevice::FrontDoor)->Description, "Front Door");

    // Without a profile the request still goes out, with an empty token, and it is the cloud that
    // turns it down.
    Get<ISessionService>()->Profile(std::nullopt);
    EXPECT_THROW(Await(Devices->Delete(DemoDevice::FrontDoor)), PevraApiException);
    EXPECT_EQ(Cloud.Api.LastRequest().Body, "auth_token=&api_version=9");
}

} // namespace

} // namespace Pevra::Testing
