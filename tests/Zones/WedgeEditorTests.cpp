/*
 * Tests the editor for wedge-shaped zones: five wedges in a half circle around a centre, and a
 * slider for the range. Clicks on the fan are given as angle and distance, and the state of the
 * zones is read back as a row of digits. Wedges and slider affect one another, so the tests follow
 * both before checking what a save writes to device and cloud.
 */
#include "MotionTest.h"
#include "Pevra.App/ViewModels/Motion/MotionZonesViewModel.h"

#include <QtMath>

namespace Pevra::Testing {
namespace {

using testing::ElementsAre;

class WedgeEditorTest : public MotionTest
{
protected:
    // Device must have been loaded by LaunchWith. Going through the menu gives a successful save a
    // page to return to.
    void OpenEditor()
    {
        Open(Pages::MotionSettingsMenuPage, Device);
        Click("Motion Zones and Range");
        ASSERT_TRUE(Reaches(Pages::MotionZonesPage));
    }

    /// At an angle from the left and a share of the way to the rim.
    static void ClickFan(double degrees, double distance)
    {
        auto* fan = Find("ZoneFan");
        const double radius = fan->width() / 2;
        const double angle = qDegreesToRadians(degrees);
        // The circle's middle lies at (radius, radius). An angle of 0 points left and 90 straight
        // up, so 90 degrees at distance 1 is the top of the rim, (radius, 0).
        const auto point = radius * QPointF(1 - distance * std::cos(angle), 1 - distance * std::sin(angle));
        // A drag that ends where it began is a click at that point.
        Drag(fan, point, point);
    }

    /// A digit for each zone, the centre last.
    static QString ZonesShown()
    {
        QString digits;
        for (const auto* name : {"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5", "Centre zone"})
            digits += Find(name)->property("isOn").toBool() ? '1' : '0';
        return digits;
    }
};

TEST_F(WedgeEditorTest, SavesTheWedgesChosenByPointerAndKeyboardAndGoesBack)
{
    LaunchWith(DemoDevice::FrontDoor);
    OpenEditor();
    // Each wedge covers 180 / 5 = 36 degrees, so 34 falls in zone 1 and 110 in zone 4. Both were
    // on and are switched off.
    ClickFan(34, 0.95);
    ClickFan(110, 0.4);
    // Just outside the rim, so zone 3 must stay on.
    ClickFan(90, 1.04);
    EXPECT_EQ(ZonesShown(), "011011");
    Screenshot("wedges");
    // Tab goes on from the fan to zone 5, which Space switches off. Two more tabs pass the centre
    // and reach the slider, which Right moves from 5 to 6.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Right);

    Cloud.Api.Once(Update, Answer::Error(500));
    Click("Save");
    Click("Close");
    // The refused save must not reach the device: all its wedges are still on.
    EXPECT_THAT(Device->Settings.MotionZoneFlags, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_EQ(Device->Settings.PirSensitivity, 5);

    Click("Save");
    EXPECT_TRUE(Sees("push the front button"));
    EXPECT_EQ(SettingsOf(Device->Id)["motion_zones"], Json({0, 1, 1, 0, 0}));
    EXPECT_EQ(SettingsOf(Device->Id)["pir_sensitivity_1"], 6);
    Click("Continue");
    Click("Motion Zones and Range");
    EXPECT_EQ(ZonesShown(), "011001");
}

TEST_F(WedgeEditorTest, TheCentreAndTheEndOfTheSliderSwitchAllWedges)
{
    LaunchWith(DemoDevice::FrontDoor);
    // Fewer flags than wedges, and a sensitivity of 0, which shows every zone as off whatever the
    // flags say.
    Device->Settings.MotionZoneFlags = {1, 1};
    Device->Settings.PirSensitivity = 0;
    OpenEditor();
    EXPECT_EQ(ZonesShown(), "000000");
    // At distance 0.3 the click hits the centre, while 0.4 in the test above hit a wedge.
    ClickFan(20, 0.3);
    EXPECT_EQ(ZonesShown(), "111111");
    auto* slider = Find("Range");
    EXPECT_EQ(slider->property("value"), 5);

    const auto centre = slider->boundingRect().center();
    // Dragging to the left end switches everything off, and one step to the right brings all the
    // wedges back.
    Drag(slider, centre, {0, centre.y()});
    EXPECT_EQ(ZonesShown(), "000000");
    Press(Qt::Key_Right);
    EXPECT_EQ(ZonesShown(), "111111");
    Click("Zone 2");
    // With some wedges on, clicking the centre neither restores zone 2 nor switches the others
    // off.
    Click("Centre zone");
    EXPECT_EQ(ZonesShown(), "101111");

    // A value between two steps is saved as a whole number, here 6.
    ViewModel<MotionZonesViewModel>()->Sensitivity = 6.5;
    Click("Save");
    Click("Continue");
    EXPECT_THAT(Device->Settings.MotionZoneFlags, ElementsAre(1, 0, 1, 1, 1));
    EXPECT_EQ(Device->Settings.PirSensitivity, 6);
}

// Unlike the doorbell above, raising the camera's range from nothing lights the centre alone, so a
// camera can have it on with no wedge chosen.
TEST_F(WedgeEditorTest, ACameraKeepsItsCentreAndASaveOutlastsThePage)
{
    SettingsOf(DemoDevice::Backyard)["motion_zones"] = {0, 0, 0, 0, 0};
    LaunchWith(DemoDevice::Backyard);
    OpenEditor();
    Click("Range");
    Press(Qt::Key_Right);
    EXPECT_EQ(ZonesShown(), "000001");
    Click("Zone 3");
    Screenshot("wedges-camera");

    // Starts the save and leaves the page at once. The confirmation must still appear, over the
    // new page, and closing it must not go back from there.
    ViewModel<MotionZonesViewModel>()->Save.Execute();
    Open(Pages::SmartAlertPage, Device);
    EXPECT_TRUE(Sees("next time your Mounto Cam detects motion"));
    Click("Continue");
    EXPECT_THAT(Device->Settings.MotionZoneFlags, ElementsAre(0, 0, 1, 0, 0));
    EXPECT_TRUE(Reaches(Pages::SmartAlertPage));
}

} // namespace
} // namespace Pevra::Testing
