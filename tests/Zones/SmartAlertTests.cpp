/*
 * Tests the motion menu's choice of zone editor and the page of smart-alert presets. The tests
 * arrange the cloud's settings before the launch, or change the loaded device before a page opens,
 * since the page takes its state from the device. Afterwards they compare device and cloud, which
 * must change together on a successful save and not at all on a refused one.
 */
#include "MotionTest.h"

namespace Pevra::Testing {
namespace {

using MotionMenuTest = MotionTest;
using SmartAlertTest = MotionTest;

TEST_F(MotionMenuTest, ChoosesTheEditorByTheWholeKind)
{
    LaunchWith(DemoDevice::FrontDoor);
    // Keeps the live view of the drawn-zone editor waiting, so that no answer to it disturbs the
    // navigation.
    Cloud.Api.Always("POST porchlets/{id}/vod", Answer::Hang());
    // The last kind differs from the second in its final digit, apart from case, yet leads to the
    // other editor, so comparing only the beginning would fail here.
    for (const auto& [kind, editor] : {std::pair{"doorbell", Pages::MotionZonesPage},
                                       {"HWB_V2", Pages::MotionZones2Page},
                                       {"hwb_v3", Pages::MotionZonesPage}}) {
        Device->Kind = kind;
        Open(Pages::MotionSettingsMenuPage, Device);
        Click("Motion Zones and Range");
        EXPECT_TRUE(Reaches(editor)) << kind;
    }
    Open(Pages::MotionSettingsMenuPage, Device);
    Screenshot("motion-menu");
    Click("Smart Alert");
    EXPECT_TRUE(Reaches(Pages::SmartAlertPage));
}

TEST_F(SmartAlertTest, WarnsOfTheBatteryOnlyWhenFrequentIsChosenAndKeepsARefusedChoiceOutOfTheDevice)
{
    SettingsOf(DemoDevice::FrontDoor)["motion_snooze_preset_profile"] = "frequent";
    LaunchWith(DemoDevice::FrontDoor);
    Open(Pages::SmartAlertPage, Device);
    EXPECT_TRUE(Find("Frequent")->property("checked").toBool());
    Screenshot("smart-alert");
    // Frequent is already chosen, so the test leaves it first; the warning belongs to choosing it,
    // not to finding it set.
    Click("Standard");
    Click("Frequent");
    EXPECT_TRUE(Sees("may decrease your battery life"));
    Click("OK");

    Click("Light");
    // Refuses one update only, so the second Save below succeeds with the same choice.
    Cloud.Api.Once(Update, Answer::Error(500));
    Click("Save");
    Click("Close");
    EXPECT_EQ(Device->Settings.MotionSnoozePresetProfile, "frequent");

    Click("Save");
    EXPECT_TRUE(Sees("push the front button"));
    EXPECT_EQ(Device->Settings.MotionSnoozePresetProfile, "light");
    EXPECT_EQ(SettingsOf(Device->Id)["motion_snooze_preset_profile"], "light");
}

TEST_F(SmartAlertTest, OffersOnlyThePresetsThatTheDeviceHas)
{
    LaunchWith(DemoDevice::FrontDoor);
    // Two unfamiliar names in place of three: the third choice, Light, has no preset behind it and
    // is disabled.
    Device->Settings.MotionSnoozePresets = {"often", "seldom"};
    Open(Pages::SmartAlertPage, Device);
    EXPECT_TRUE(Find("Standard")->property("checked").toBool());
    EXPECT_FALSE(FindAll("Light").at(0)->isEnabled());

    // Cleared on the loaded device, so the page has to be opened anew to notice.
    Device->Settings.MotionSnoozePresets.clear();
    Open(Pages::MotionSettingsMenuPage, Device);
    Click("Smart Alert");
    EXPECT_TRUE(Sees("offers no smart-alert presets"));
    for (const auto* control : {"Frequent", "Standard", "Light", "Save"})
        EXPECT_FALSE(FindAll(control).at(0)->isEnabled()) << control;
    Screenshot("smart-alert-none");
}

TEST_F(SmartAlertTest, ADeviceThatSendsNoPresetNamesHasNoChoiceAndKeepsItsProfile)
{
    // The first pass removes the setting, the second keeps three entries without a name. Both must
    // look the same to the user.
    for (const auto& presets : {std::optional<Json>(), std::optional(Json{"", "", ""})}) {
        auto& settings = SettingsOf(DemoDevice::FrontDoor);
        if (presets)
            settings["motion_snooze_presets"] = *presets;
        else
            settings.erase("motion_snooze_presets");
        LaunchWith(DemoDevice::FrontDoor);
        Open(Pages::SmartAlertPage, Device);
        EXPECT_TRUE(Sees("offers no smart-alert presets"));
        for (const auto* control : {"Frequent", "Standard", "Light", "Save"})
            EXPECT_FALSE(FindAll(control).at(0)->isEnabled()) << control;
        if (!presets)
            Screenshot("smart-alert-without-presets");
        // With Save disabled, Return must not send the form either; the count of updates after the
        // loop shows it.
        Press(Qt::Key_Return);
        // The settings are read at launch, so each pass needs an application of its own.
        Quit();
    }
    EXPECT_EQ(Cloud.Api.Count(Update), 0);
    EXPECT_EQ(SettingsOf(DemoDevice::FrontDoor)["motion_snooze_preset_profile"], "standard");

    // Choices are matched to entries one by one: the first has a name and is offered, the second
    // is empty and is not.
    SettingsOf(DemoDevice::FrontDoor)["motion_snooze_presets"] = {"frequent", ""};
    LaunchWith(DemoDevice::FrontDoor);
    Open(Pages::SmartAlertPage, Device);
    EXPECT_TRUE(FindAll("Frequent").at(0)->isEnabled());
    EXPECT_FALSE(FindAll("Standard").at(0)->isEnabled());
}

} // namespace
} // namespace Pevra::Testing
