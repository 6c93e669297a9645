/*
 * Tests the editor for drawn motion zones, a web page inside the application, from both sides.
 * Most tests act on the page by pointer, touch or keyboard, press its Save and then compare the
 * form sent to the cloud with the expected outlines. Others pass messages straight to the view
 * model, as the page would. Coordinates are shares of the picture, from 0 to 1, and an outline has
 * eight points.
 */
#include "MotionTest.h"
#include "Pevra.App/ViewModels/Motion/MotionZones2ViewModel.h"
#include "ZonePage.h"

#include <QSignalSpy>
#include <QTest>

namespace Pevra::Testing {
namespace {

using Outline = std::vector<QPointF>;

// Eight points at the origin, which is what a zone without a drawing sends.
const Outline Undrawn(8);
// Corners and the middles of the sides in turn, clockwise from the top left. Even indices are
// corners; index 5, for example, is the middle of the bottom side.
const Outline Square{{0.2, 0.2}, {0.4, 0.2}, {0.6, 0.2}, {0.6, 0.4}, {0.6, 0.6}, {0.4, 0.6}, {0.2, 0.6}, {0.2, 0.4}};

class DrawnZoneTest : public MotionTest
{
protected:
    // Writes to the cloud's copy, so it must run before OpenEditor, which reads the device from
    // there. Vertices are numbered from 1 in the settings.
    void Store(const std::string& zone, const QString& name, const Outline& outline)
    {
        auto& stored = SettingsOf(DemoDevice::SideGate)["motion_zones"][zone] = {{"name", name}, {"state", "1"}};
        for (size_t index = 0; index < outline.size(); ++index)
            stored["vertex" + std::to_string(index + 1)] = {{"x", outline[index].x()}, {"y", outline[index].y()}};
    }

    /// No live view comes, and none is given up on.
    void OpenEditor()
    {
        LaunchWith(DemoDevice::SideGate);
        Time.Freeze();
        Cloud.Api.Always("POST porchlets/{id}/vod", Answer::Text("{}"));
        Open(Pages::MotionZones2Page, Device);
        ASSERT_TRUE(ZonePage::IsReady());
    }

    // Looks at the latest update only, so call it after the save in question has been answered.
    QString Sent(const QString& setting)
    {
        return Cloud.Api.LastRequest(Update).Require("porchlet[settings]" + setting);
    }

    // Points are compared with a tolerance because a pointer lands on whole pixels, while outlines
    // are exact shares.
    void ExpectSent(int zone, const QString& name, const QString& state, const Outline& outline)
    {
        constexpr double AFewPixels = 0.006;
        const auto key = Format("[motion_zones][zone{0}]", zone);
        EXPECT_EQ(Sent(key + "[name]"), name);
        EXPECT_EQ(Sent(key + "[state]"), state);
        for (size_t index = 0; index < outline.size(); ++index) {
            const auto vertex = Format("{0}[vertex{1}]", key, index + 1);
            SCOPED_TRACE(vertex.toStdString());
            EXPECT_NEAR(Sent(vertex + "[x]").toDouble(), outline[index].x(), AFewPixels);
            EXPECT_NEAR(Sent(vertex + "[y]").toDouble(), outline[index].y(), AFewPixels);
        }
    }

    void Notify(const QString& text) { ViewModel<MotionZones2ViewModel>()->ScriptNotify.Execute(text); }
};

TEST_F(DrawnZoneTest, WhatIsDrawnAndDraggedOverThePictureReachesTheCloud)
{
    OpenEditor();
    ZonePage::Drag({0.1, 0.1}, {0.5, 0.5});
    // This drag begins inside the new shape and so moves it by 0.1 both ways: 0.1 to 0.5 becomes
    // 0.2 to 0.6, which is Square.
    ZonePage::Drag({0.3, 0.3}, {0.4, 0.4});
    // Pulls the top right corner beyond the upper edge. The point must stop at the edge, so y is
    // expected as 0 and not -0.02.
    ZonePage::Drag({0.6, 0.2}, {0.75, -0.02});
    ZonePage::DragWithFinger({0.4, 0.6}, {0.45, 0.9});
    ZonePage::Click("#name");
    // Selects the old name, so that the typed one replaces it.
    Press(Qt::Key_A, Qt::ControlModifier);
    for (const char key : std::string("Path & gate"))
        QTest::keyClick(Window(), key);

    ZonePage::Click("#tabs > :nth-child(3)");
    // Drawn from the bottom right to the top left; the outline sent must still begin at the top
    // left and run clockwise.
    ZonePage::Drag({0.9, 0.9}, {0.7, 0.5});
    ZonePage::Click("#activation");
    ZonePage::Click("#save");
    EXPECT_TRUE(Sees("push the front button"));

    auto dragged = Square;
    dragged[2] = {0.75, 0};
    dragged[5] = {0.45, 0.9};
    ExpectSent(1, "Path & gate", "1", dragged);
    ExpectSent(2, "Zone 2", "0", Undrawn);
    ExpectSent(3, "Zone 3", "0",
               {{0.7, 0.5}, {0.8, 0.5}, {0.9, 0.5}, {0.9, 0.7}, {0.9, 0.9}, {0.8, 0.9}, {0.7, 0.9}, {0.7, 0.7}});
    EXPECT_EQ(Sent("[pir_sensitivity_1]"), "10");
    EXPECT_EQ(Sent("[motion_zones][sensitivity]"), "10");
    EXPECT_EQ(Sent("[motion_zones][active_motion_filter]"), "1");
    // Counting the whole form catches a field that is added or lost, which the checks by name
    // would miss.
    EXPECT_EQ(Cloud.Api.LastRequest(Update).Form().size(), 65);
    Click("Continue");
    EXPECT_TRUE(ZonePage::Shows("document.body.innerText.includes('Your zones are saved')"));
    Screenshot("drawn-saved");
}

TEST_F(DrawnZoneTest, StoredZonesAreEditedByKeyboardAndTheirNamesStayText)
{
    // Tries to end a quoted string, a script block and a template literal, and to run code from an
    // image. Any of these that worked would define the variable hacked or add an image.
    const QString name = R"('"\);hacked=1;//</script><img src=x onerror="hacked=1">${hacked=1})";
    Store("zone1", name, Square);
    Store("zone2", "Porch", Square);
    OpenEditor();
    EXPECT_EQ(ZonePage::Read("document.querySelector('#tabs span').textContent"), name);
    // The joined text reads: hacked has type "undefined", there are 0 images, and it is true that
    // the intro is hidden.
    EXPECT_EQ(ZonePage::Read("typeof hacked + document.images.length + intro.hidden"), "undefined0true");

    ZonePage::Click("#tabs > :nth-child(2)");
    ZonePage::Click("#clear");
    ZonePage::Click("#tabs > :nth-child(1)");
    // Steps back from the tab into the drawing, onto the zone's last point, which the arrow keys
    // then move.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Press(Qt::Key_Down);
    Cloud.Api.Once(Update, Answer::Error(500));
    ZonePage::Click("#save");
    Click("Close");
    // The refused save must leave the device as it was, although zone 2 is already cleared in the
    // page.
    EXPECT_TRUE(Device->Settings.MotionZones->Zones[1].ZoneDrawn);
    EXPECT_EQ(Device->Settings.PirSensitivity, 5);
    EXPECT_EQ(ZonePage::Read("document.body.innerText.includes('are saved')"), false);

    // The focus is back on the page's Save once the dialog has closed, so Space repeats the save.
    Press(Qt::Key_Space);
    Click("Continue");
    auto moved = Square;
    // Left with Shift moves by 0.05 and Down alone by 0.01, so (0.2, 0.4) becomes (0.15, 0.41).
    moved.back() = {0.15, 0.41};
    ExpectSent(1, name, "1", moved);
    ExpectSent(2, "Porch", "0", Undrawn);
    EXPECT_FALSE(Device->Settings.MotionZones->Zones[1].ZoneDrawn);

    Press(Qt::Key_Tab);
    EXPECT_TRUE(Eventually([] { return !Find("WebSurface")->hasActiveFocus(); })) << "The page traps the keyboard";
}

TEST_F(DrawnZoneTest, TheKeyboardSavesAndOnlyTheDialogOverThePageShowsWhereItIs)
{
    OpenEditor();
    ZonePage::Click("#add");
    const auto onSave = [] { return ZonePage::Read("document.activeElement.id") == "save"; };
    // The bound ends the search if Save cannot be reached by Tab; the assertion after the loop
    // then fails.
    for (int presses = 0; presses < 20 && !onSave(); ++presses)
        Press(Qt::Key_Tab);
    ASSERT_TRUE(onSave());
    const auto outline = [] { return ZonePage::Read("getComputedStyle(document.activeElement).outlineStyle"); };
    EXPECT_NE(outline(), "none");

    Press(Qt::Key_Return);
    ASSERT_TRUE(Sees("push the front button"));
    // The dialog was opened by keyboard, so its button has to show the focus while the page
    // beneath stops showing its own.
    EXPECT_TRUE(Find("Continue")->property("visualFocus").toBool());
    EXPECT_TRUE(ZonePage::Shows("getComputedStyle(document.activeElement).outlineStyle === 'none'"))
        << "The page's Save still shows the focus";

    Press(Qt::Key_Return);
    EXPECT_TRUE(ZonePage::Shows("document.body.innerText.includes('Your zones are saved')"));
    EXPECT_NE(outline(), "none");
}

TEST_F(DrawnZoneTest, TheViewThatCanNotifyStaysOnTheZonePage)
{
    OpenEditor();
    // Counts attempts to navigate. Without waiting for each one, the final check of the address
    // could pass before the page had tried to leave.
    const QSignalSpy requests(Find("WebSurface"), SIGNAL(navigationRequested(QWebEngineNavigationRequest*)));
    for (const auto* elsewhere : {"ZoneGeometry.js", "https://localhost/"}) {
        const auto before = requests.size();
        ZonePage::Read(Format("location.href = '{0}'", elsewhere));
        ASSERT_TRUE(Eventually([&] { return requests.size() > before; }));
    }
    // Saving still works after the refused navigations, so the page is not only in place but also
    // connected to the view model.
    ZonePage::Click("#save");
    Click("Continue");
    EXPECT_EQ(ZonePage::Read("location.href"), "qrc:/Assets/Pages/MotionZones2.html?md=false&as=false");
}

TEST_F(DrawnZoneTest, AMalformedNotificationChangesNothingAndSendsNothing)
{
    OpenEditor();
    // Builds one zone as the page would send it, with coordinates as JSON strings. The second
    // parameter is raw JSON, so a test can pass a bare number or a broken string.
    const auto zone = [](int points, const QString& x = R"("0.25")") {
        const QStringList corners(points, R"({"Y":"0.5","X":)" + x + "}");
        return R"({"Name":"New","ZoneDrawn":true,"State":"1","Points":[)" + corners.join(',') + "]}";
    };
    // Among these are a fourth zone, a zone one point short after a good one, a number in place of
    // a string, a decimal comma and a value that is not finite.
    for (const QString& data :
         QStringList{"[", "{}", "[null]", R"([{"Name":"New"}])", '[' + QStringList(4, zone(8)).join(',') + ']',
                     '[' + zone(8) + ',' + zone(7) + ']', '[' + zone(8, "0.25") + ']', '[' + zone(8, R"("0,25")") + ']',
                     '[' + zone(8, R"("nan")") + ']'}) {
        Notify("zoneData:" + data);
        ASSERT_TRUE(Sees("could not be read")) << data.toStdString();
        Click("Close");
        // Wait for the dialog to go, or the next pass could take this one for its own.
        ASSERT_TRUE(SeesNo("could not be read"));
    }
    Screenshot("drawn-empty");
    Notify("other:[" + zone(8) + ']');
    // Still the old name, so neither the good zone ahead of a bad one nor the message with another
    // prefix was applied.
    EXPECT_EQ(Device->Settings.MotionZones->Zones[0].Name, "Zone 1");

    // A ninth point is tolerated, and one zone alone is enough: zone 2 keeps its values.
    Notify("zoneData:[" + zone(9) + ']');
    Click("Continue");
    // The only update is the one just confirmed; the malformed messages sent none.
    EXPECT_EQ(Cloud.Api.Count(Update), 1);
    ExpectSent(1, "New", "1", Outline(8, {0.25, 0.5}));
    ExpectSent(2, "Zone 2", "0", Undrawn);
}

} // namespace
} // namespace Pevra::Testing
