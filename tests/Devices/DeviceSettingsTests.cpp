/*
 * Drives the device settings page, and the pages it leads to, against the sandbox cloud. Tests
 * open a demo device, work the controls and press Save, and the dialog that follows tells how the
 * save ended. The checks then compare the record in the cloud with the app's own model of the
 * device, and count the requests that were sent. Refusing a single request and saving again shows
 * what the page kept and what it sends once more.
 */
#include "DeviceScreenTest.h"
#include "Pevra.App/ViewModels/Settings/DeviceViewModel.h"

namespace Pevra::Testing {
namespace {

// Alerts travel by a request of their own, so a count of zero for this route still allows a change
// of alerts.
constexpr auto Update = "PUT porchlets/{id}";

class DeviceSettingsTest : public DeviceScreenTest
{
protected:
    void OpenSettings(qint64 id) { OpenFor(id, "Device settings"); }
};

TEST_F(DeviceSettingsTest, OnlyANewVolumeNeedsTheDeviceToAct)
{
    OpenSettings(DemoDevice::FrontDoor);
    EXPECT_TRUE(Sees("18 Alder Lane\nPortland\nOR 97214"));
    Screenshot("settings");
    Click("Save");
    Dismiss(Saved);
    // Nothing was changed, so the save is reported as done without an update being sent.
    EXPECT_EQ(Cloud.Api.Count(Update), 0);

    Type("Name", "Porch & <b>steps</b>");
    Click("Motion alerts");
    Click("Save");
    Dismiss(Saved);
    // A reference into the cloud's record, so the volume read through it further down is the one
    // that the later save wrote.
    const auto& stored = InCloud(DemoDevice::FrontDoor);
    EXPECT_EQ(stored.Description, "Porch & <b>steps</b>");
    EXPECT_TRUE(stored.UnsubscribedMotions.contains(Demo.Id));
    EXPECT_FALSE(stored.Unsubscribed.contains(Demo.Id));
    EXPECT_EQ(ViewModel<DeviceViewModel>()->DeviceName.Get(), stored.Description);

    // A new volume ends in a dialog that asks the user to wake the device, not in the plain one:
    // by its button at the front door, by motion in the backyard.
    Slide("Volume", 2);
    Click("Save");
    Dismiss("push the front button", "Continue");
    EXPECT_EQ(stored.Settings["doorbell_volume"], 9);

    OpenSettings(DemoDevice::Backyard);
    Slide("Volume", -1);
    Click("Save");
    Dismiss("detects motion", "Continue");
}

TEST_F(DeviceSettingsTest, WhatWasRefusedIsNotKeptAndIsSentAgain)
{
    OpenSettings(DemoDevice::FrontDoor);
    Type("Name", "Porch");
    Click("Call alerts");
    // The two refusals stop two different saves. The first save ends at the alerts and never
    // reaches the update, so the second refusal is still waiting when the second save gets there.
    RefuseOnce("POST porchlets/{id}/unsubscribe");
    RefuseOnce(Update);

    Click("Save");
    Dismiss(Refused);
    EXPECT_TRUE(Device->Subscribed);
    Click("Save");
    Dismiss(Refused);
    // The alerts went through this time and are kept, while the refused name is not. The third
    // save therefore sends only the update, which leaves two requests for the alerts: one refused,
    // one accepted.
    EXPECT_FALSE(Device->Subscribed);
    EXPECT_EQ(Device->Description, "Front Door");
    Click("Save");
    Dismiss(Saved);
    EXPECT_EQ(InCloud(DemoDevice::FrontDoor).Description, "Porch");
    EXPECT_EQ(Cloud.Api.Count("POST porchlets/{id}/unsubscribe"), 2);
}

TEST_F(DeviceSettingsTest, ASaveFinishesAfterThePageIsLeft)
{
    OpenSettings(DemoDevice::FrontDoor);
    Type("Name", "Porch");
    Click("Call alerts");
    Cloud.Api.Once("POST porchlets/{id}/unsubscribe", Answer::Hang());
    Click("Save");
    // The page may be left only once the request is under way; otherwise the test would not show a
    // save that outlives its page.
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("POST porchlets/{id}/unsubscribe") == 1; }));
    Click("Device activity");
    Cloud.Api.Release();
    Dismiss(Saved);
    // The name goes out after the alerts, so it shows that the rest of the save ran too and not
    // just the request that was held back.
    EXPECT_EQ(ViewModel<DeviceViewModel>()->DeviceName.Get(), "Porch");
}

TEST_F(DeviceSettingsTest, ASharedUserChangesOnlyTheirAlerts)
{
    OpenSettings(DemoDevice::NeighboursPorch);
    Click("Call alerts");
    Screenshot("settings-shared");
    for (const auto* control : {"Name", "Volume", "Live view settings"})
        EXPECT_TRUE(FindAll(control).empty()) << control;
    Click("Save");
    Dismiss(Saved);
    EXPECT_TRUE(InCloud(DemoDevice::NeighboursPorch).Unsubscribed.contains(Demo.Id));
    EXPECT_EQ(Cloud.Api.Count(Update), 0);
}

TEST_F(DeviceSettingsTest, RemovesTheDeviceAfterAConfirmation)
{
    OpenSettings(DemoDevice::Backyard);
    Click("Remove device");
    Dismiss("Are you sure", "Cancel");
    RefuseOnce("DELETE porchlets/{id}");
    Click("Remove device");
    Click("Yes");
    Dismiss(Refused);
    // The one request is the refused one, so the cancelled dialog before it sent nothing.
    EXPECT_EQ(Cloud.Api.Count("DELETE porchlets/{id}"), 1);

    Click("Remove device");
    Click("Yes");
    EXPECT_TRUE(Reaches(Pages::HistoryPage));
    EXPECT_FALSE(Cloud.Get<Sandbox::Devices>().Find(DemoDevice::Backyard));
}

TEST_F(DeviceSettingsTest, PowerLevelsAreForCamerasAndDoorbellsOnBattery)
{
    for (const auto id : {DemoDevice::FrontDoor, DemoDevice::SideGate, DemoDevice::Backyard}) {
        // Only the side gate is taken off external power. The backyard shows the power levels
        // although it has that power, and the front door loses them because of it.
        InCloud(id).ExternalConnection = id != DemoDevice::SideGate;
        OpenSettings(id);
        EXPECT_EQ(Shows("Live view settings"), id == DemoDevice::Backyard);
        EXPECT_EQ(Shows("In-home chime"), id == DemoDevice::SideGate);
    }
}

TEST_F(DeviceSettingsTest, SavesThePowerLevelAndSwitchesLiveViewOff)
{
    OpenSettings(DemoDevice::FrontDoor);
    Click("Live view settings");
    EXPECT_TRUE(Find("Medium")->property("checked").toBool());
    Click("Highest");
    Screenshot("live-view-settings");
    Click("Allow live view");
    RefuseOnce(Update);
    Click("Save");
    Dismiss(Refused);
    // The model keeps the old values after a refusal, while the controls keep the new ones: the
    // next save sends both without another click.
    EXPECT_TRUE(Device->Settings.EnableVod);
    EXPECT_EQ(Device->Settings.LiveViewSetting, "middle");

    Click("Save");
    Dismiss(Saved);
    EXPECT_EQ(InCloud(DemoDevice::FrontDoor).Settings["live_view_preset_profile"], "highest");
    EXPECT_EQ(InCloud(DemoDevice::FrontDoor).Settings["enable_vod"], false);
    EXPECT_TRUE(FindAll("Live view").empty());

    Click("About the solar panel");
    Screenshot("solar");
    Click("See the solar panel");
    EXPECT_THAT(Launched.All, testing::ElementsAre(QUrl(Cloud.Site.Url("solarpanel"))));
    Dismiss("Charged by the sun");
}

TEST_F(DeviceSettingsTest, SavesTheInHomeChime)
{
    // Looks the record up at each call and returns a reference, so the same lambda sets the stored
    // value and reads what a save made of it.
    const auto stored = [this]() -> Json& { return InCloud(DemoDevice::SideGate).Settings["chime_settings"]; };
    stored() = {{"type", -1}, {"enable", false}, {"duration", 0}};
    OpenSettings(DemoDevice::SideGate);
    Click("In-home chime");
    EXPECT_FALSE(Find("Mechanical")->property("checked").toBool());
    Click("Save");
    Dismiss(Saved);
    // Even an untouched page sends a duration of 0 back as 1, while the type of -1 stays as it
    // was.
    EXPECT_EQ(stored(), Json({{"type", -1}, {"enable", false}, {"duration", 1}}));

    Click("None");
    EXPECT_TRUE(SeesNo("Sound the in-home chime"));
    Click("Digital");
    Click("Sound the in-home chime");
    EXPECT_TRUE(Sees("1 second"));
    Click("Length of the melody");
    Click("4 seconds");
    Screenshot("chime-kit");
    RefuseOnce(Update);
    Click("Save");
    Dismiss(Refused);
    EXPECT_EQ(Device->Settings.ChimeType, ChimeType::NotSet);
    Click("Save");
    Dismiss(Saved);
    EXPECT_EQ(stored(), Json({{"type", 1}, {"enable", true}, {"duration", 4}}));

    // What shows is what is stored, whether the page is opened again in this run or in the next.
    const auto showsStored = [&] {
        Click("In-home chime");
        ASSERT_TRUE(Sees("Length of the melody"));
        EXPECT_EQ(Find("Length of the melody")->property("displayText").toString(), "4 seconds");
        EXPECT_TRUE(Find("Digital")->property("checked").toBool());
        Screenshot("chime-kit-stored");
        Click("Save");
        Dismiss(Saved);
        // Saving without a change shows that the page had read the 4 seconds, since a default in
        // its place would be written over them.
        EXPECT_EQ(stored()["duration"], 4);
    };
    Frames()->GoBack();
    showsStored();
    Quit();
    OpenSettings(DemoDevice::SideGate);
    showsStored();
}

} // namespace
} // namespace Pevra::Testing
