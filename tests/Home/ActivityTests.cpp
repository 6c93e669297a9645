/*
 * Tests the activity page, where the device strip, the notice and the event history load
 * separately and are refreshed each minute. Tests shape the sandbox's events, devices and network,
 * launch the app and look at both the rendered items and the models behind them. Many of them
 * check that what is loaded survives: a refresh that adds rows, a cloud that fails, a network that
 * goes away or a step that throws. The others cover filters, selection, sharing, layout and the
 * keyboard. Overrides and an offline network are set before the launch where the first load has to
 * meet them.
 */
#include "HomeTest.h"
#include "Pevra.Platform/NetworkInformation.h"
#include "Pevra.Services/Devices/PevraDeviceService.h"
#include "sandbox/Network/NetworkManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrlQuery>

namespace Pevra::Testing {
namespace {

constexpr auto FreeTrial = "Your free trial";

/// The cloud's devices, but the activity's refresh gets a failure that no answer of the cloud would make.
class UnlistedDevices : public PevraDeviceService
{
public:
    using PevraDeviceService::PevraDeviceService;

    Task<std::vector<std::shared_ptr<PevraDevice>>> List() override
    {
        // The qualified name goes past the override below to the real list, so only the activity's
        // own call fails. value() throws if the list could not be read.
        co_return (co_await PevraDeviceService::ListIfRead()).value();
    }
    Task<std::optional<std::vector<std::shared_ptr<PevraDevice>>>> ListIfRead() override
    {
        // With no co_await or co_return this is a plain function, so the exception leaves at the
        // call itself and not when a task is awaited.
        throw Exception("The list is out of order");
    }
};

class ActivityTest : public HomeTest
{
protected:
    HistoryLoader& History() const { return *Activity()->History; }
    // positionViewAtEnd belongs to the QML list and is called by name. Reaching the end is what
    // makes the list ask for its next page.
    static void ScrollToEnd() { QMetaObject::invokeMethod(Find("HistoryList"), "positionViewAtEnd"); }

    /// Where the row of an entry is in the window; none while the list has no row for it.
    static std::optional<qreal> PlaceOf(const HistoryLoader::Entry& entry)
    {
        Resize(Window()->size());
        for (const auto* row : FindAll(entry->Description)) {
            // Many rows share a description such as "Missed call", so the row is recognised by the
            // entry it holds and not by its text.
            if (row->property("entry").value<QObject*>() == entry.get())
                return row->mapToScene({}).y();
        }
        return std::nullopt;
    }
};

TEST_F(ActivityTest, ShowsTheDevicesAndPagesAsItScrolls)
{
    LaunchHome();
    for (const auto* text : {"Front Door", "(shared)", "Answered call", "Today ", "free trial"})
        EXPECT_TRUE(Sees(text));
    // Five devices and the tile that adds another, which is the last one.
    EXPECT_EQ(Activity()->Devices.Count(), 6);
    EXPECT_EQ(History().Count(), 30);
    Screenshot("activity");

    // Each scroll to the end brings one more page of 30: 30, then 60, then 90.
    for (const int count : {60, 90}) {
        ScrollToEnd();
        ASSERT_TRUE(Eventually([&] { return History().Count() == count; })) << History().Count();
    }
}

TEST_F(ActivityTest, AFilterShowsItsKindOrSaysThatThereIsNone)
{
    // The sandbox's own events would blur the counts: with just one motion and one press, "Calls"
    // must leave one row and "All" two.
    Events.All.clear();
    AddEvent(EventKind::Motion);
    AddEvent(EventKind::Press);
    LaunchHome();

    Click("Calls");
    ASSERT_TRUE(Eventually([&] { return History().Count() == 1; }));
    EXPECT_TRUE(Sees("Missed call"));
    EXPECT_TRUE(Find("Calls")->property("selected").toBool());

    Click("Live view");
    EXPECT_TRUE(Sees("Nothing to show"));
    Click("All");
    EXPECT_TRUE(Eventually([&] { return History().Count() == 2; }));

    Click("Live view");
    EXPECT_TRUE(Sees("Nothing to show"));
    Screenshot("activity-no-match");
    Click("Watch the motion tutorial");
    EXPECT_TRUE(Reaches(Pages::VideoPage));
}

TEST_F(ActivityTest, FiltersThatComeWithTheDevicesTakeTheirPlaceInTheRow)
{
    LaunchHome();
    // The title shows on a card of 600 pixels and more, and the spacing of the row changes there: below a window of 600
    // pixels the menu is hidden, and beside it the card is 368 pixels narrower than the window.
    for (const int width : {360, 599, 600, 601, 967, 968, 2560}) {
        // Beside the menu a window of 600 pixels leaves a card of 232, one of 967 a card of 599
        // and one of 968 a card of 600, so 968 is the first width here that shows the title. The
        // pairs go through each mix of the two filters.
        for (const auto [calls, liveView] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
            // As on a page that is made anew: the devices bring their filters, and the notice that comes in the same
            // frame moves the card down.
            const auto arrive = [&](bool isKnown) {
                Activity()->DisplayCallsFilter = isKnown && calls;
                Activity()->DisplayLiveViewFilter = isKnown && liveView;
                Activity()->ShowNotification = isKnown;
                Resize({width, 800});
            };
            // The row is laid out without the filters first and then with them. Setting the final
            // state at once would not show whether items that arrive late find their place.
            arrive(false);
            arrive(true);

            // The title, where it shows, and the filters follow one another at the row's spacing, from its start.
            const auto* row = Find("All")->parentItem();
            // The right edge of the last visible item. The next one must start at most 8 pixels
            // after it: an item at 100 that is 50 wide allows 150 to 158. Children are taken in
            // their own order, so that must also be the order on screen.
            qreal end = row->mapToScene({}).x();
            QString before = "the start of the row";
            for (const auto* item : row->childItems()) {
                if (!item->isVisible())
                    continue;
                const auto left = item->mapToScene({}).x();
                const auto name = item->property("text").toString();
                const auto at = QString("%1 after %2, %3 pixels wide").arg(name, before).arg(width);
                EXPECT_GE(left, end) << at.toStdString() << " overlaps it";
                EXPECT_LE(left - end, 8) << at.toStdString() << " stands apart from it";
                end = left + item->width();
                before = name;
            }
        }
    }
}

TEST_F(ActivityTest, TheMinuteRefreshBringsNewsAndKeepsThePlaceAndTheTicks)
{
    const auto pending = AddEvent(EventKind::Press, "processing");
    LaunchHome();
    Click("Select");
    Click("Missed call");
    // Holds the entry itself and not its position. After the refresh it must be the same object,
    // updated to ready and still ticked; a replaced entry would leave this one as it was.
    const auto ticked = History()[0];

    AddEvent(EventKind::Motion);
    Events.All.at(pending).RecordingStatus = "ready";
    Devices.Add({.OwnerId = Demo.Id, .Kind = "doorbell", .Description = "Garage"});
    Time.Advance(1min);
    // The 30 rows of the first page and the new motion; the pending press only changes its state
    // and adds no row.
    ASSERT_TRUE(Eventually([&] { return History().Count() == 31; }));
    EXPECT_TRUE(ticked->IsReady && ticked->IsSelected);
    EXPECT_GE(PlaceOf(History()[0]), Find("HistoryList")->mapToScene({}).y()) << "At the top, news comes into view";
    EXPECT_TRUE(Sees("Garage"));
    // Garage takes index 5, and the tile that adds a device moves on from 5 to 6.
    EXPECT_TRUE(Activity()->Devices[6]->IsAddDevice);

    // Away from the top, news must not push the rows that are being read. A row added above moves
    // the others down inside the list, so the list has to scroll by as much for the watched row to
    // stay where it is.
    Find("HistoryList")->setProperty("contentY", 600);
    const auto watched = History()[14];
    const auto place = PlaceOf(watched);
    // Without a row there would be no place to compare, and two missing places would count as
    // equal.
    ASSERT_TRUE(place);
    const auto newest = AddEvent(EventKind::Motion);
    Time.Advance(1min);
    ASSERT_TRUE(Eventually([&] { return History()[0]->Model.Id == newest; }));
    EXPECT_EQ(PlaceOf(watched), place);
}

TEST_F(ActivityTest, DeletesWhatTheCloudAllowsAndSaysSoOfTheRest)
{
    Events.All.clear();
    AddEvent(EventKind::Press);
    const auto refused = AddEvent(EventKind::Motion);
    AddEvent(EventKind::LiveView);
    // Refuses the deletion of this one event until Restore, so a single run has both outcomes.
    Cloud.Api.Always(Format("DELETE dings/{0}", refused), Answer::Error(403));
    LaunchHome();

    Click("Select");
    Click("Delete");
    EXPECT_TRUE(Sees("Please select one or more items"));
    Click("Close");
    Click("Select all");
    EXPECT_TRUE(Sees("3 selected"));
    Screenshot("activity-selection");
    Click("Delete");
    Click("Cancel");
    // The cancelled dialog deleted nothing and left the selection as it was, which the next Delete
    // relies on.
    EXPECT_EQ(Events.All.size(), 3u);

    Click("Delete");
    Click("Yes");
    EXPECT_TRUE(Sees("Some items were not deleted"));
    // Of three selected events two are gone. The refused one stays both in the cloud and in the
    // list, so the page does not hide what still exists.
    EXPECT_EQ(Events.All.size(), 1u);
    ASSERT_EQ(History().All().size(), 1u);
    EXPECT_EQ(History()[0]->Model.Id, refused);

    // With the refusal lifted, a second round removes the event that was left.
    Cloud.Api.Restore();
    for (const auto* control : {"Close", "Select", "Delete", "Yes"})
        Click(control);
    EXPECT_TRUE(Sees("Nothing to show"));
}

TEST_F(ActivityTest, SharesOneRecordingByClipboardOrMail)
{
    Events.All.clear();
    // Put into a mail link as it is, this name would end the value at the ampersand and add a
    // field of its own. It must arrive as plain text.
    Devices.Get(DemoDevice::FrontDoor).Description = "Door&bcc=x@y";
    const auto link = Cloud.Site.Url(Format("share/{0}", AddEvent(EventKind::Press)));
    // Added last and so shown first: index 0 is the recording still in processing, index 1 the one
    // that can be shared.
    AddEvent(EventKind::Press, "processing");
    LaunchHome();
    Click("Select");
    const auto shareIsRefused = [&](const QString& reason) {
        Click("Share");
        EXPECT_TRUE(Sees(reason));
        Press(Qt::Key_Escape);
    };

    // A click turns the tick of a row on or off. First the unready recording is ticked alone, then
    // both are, and then the click on the first again leaves only the ready one.
    Click("Missed call", 0);
    shareIsRefused("The selected item does not have an available video to share");
    Click("Missed call", 1);
    shareIsRefused("You may only share one item at a time");
    Click("Missed call", 0);
    // Fails once only, so the same selection yields its link at the next attempt.
    Cloud.Api.Once("GET dings/{id}/permanent_recording", Answer::Error(500));
    shareIsRefused("No link could be made");

    Click("Share");
    ASSERT_TRUE(Sees(link));
    Screenshot("activity-share");
    Click("Copy link");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);

    Click("Share");
    Click("Send by e-mail");
    ASSERT_EQ(Launched.All.size(), 1);
    const auto mail = QUrlQuery(Launched.All[0]).queryItems(QUrl::FullyDecoded);
    // Exactly two fields show that the name was encoded: its ampersand would have split them into
    // more. The second field repeats the first and adds the link.
    ASSERT_EQ(mail.size(), 2);
    EXPECT_TRUE(mail[0].second.startsWith("Pevra Video Doorbell - Door&bcc=x@y - "));
    EXPECT_EQ(mail[1].second, mail[0].second + ' ' + link);
}

TEST_F(ActivityTest, ACloudThatDoesNotAnswerWhileTheSystemIsOnlineIsSaidAndTheDevicesItNamedStay)
{
    const QByteArray portal = "<!DOCTYPE html><html><body>Sign in to the hotel's Wi-Fi</body></html>";
    const struct
    {
        const char* Name;
        Answer Failure;
    } clouds[]{{"a connection closed", Answer::Close()},
               {"a server error", Answer::Error(500)},
               {"a captive portal's page", Answer::Text(portal, 200, "text/html")}};
    // The network service has to run for the app to learn that the system is online, which tells a
    // silent cloud from a missing network.
    Cloud.Get<Sandbox::NetworkManager>().Start();
    for (const auto& [name, failure] : clouds) {
        SCOPED_TRACE(name);
        Cloud.Api.Restore();
        Cloud.Billing.Restore();
        LaunchHome();
        ASSERT_TRUE(Sees("Side Gate"));
        ASSERT_TRUE(Sees(FreeTrial));
        Cloud.Api.Always("GET pevra_devices", failure);
        Cloud.Api.Always(HistoryRoute, failure);
        Cloud.Billing.Always("GET subscriptions/notify", failure);
        // An update asks for the history last: the timed one, and then the refresh, are over once it has failed.
        const auto historyFailures = [&, before = Log.Count("Exception getting history")] {
            return Log.Count("Exception getting history") - before;
        };
        Time.Advance(1min);
        EXPECT_TRUE(Sees("Pevra's service does not answer"));
        ASSERT_TRUE(Eventually([&] { return historyFailures() == 1; }));
        Click("Refresh");
        ASSERT_TRUE(Eventually([&] { return historyFailures() == 2; }));
        Settle();
        // One from each source that fails: the devices, the history and the billing notice.
        for (const auto* text : {"Side Gate", "Missed call", FreeTrial})
            EXPECT_TRUE(Shows(text)) << text;
        EXPECT_FALSE(Shows("You are offline")) << "The internet is there";
        Screenshot("activity-cloud-out-of-reach");

        Cloud.Api.Restore();
        Cloud.Billing.Restore();
        Click("Try again");
        EXPECT_TRUE(Sees("Side Gate"));
        EXPECT_TRUE(SeesNo("Pevra's service does not answer"));
        // The next cloud needs a fresh launch, with nothing loaded from this one.
        Quit();
    }
}

TEST_F(ActivityTest, TheOfflineStateEndsWhenTheNetworkReturns)
{
    Cloud.Get<Sandbox::NetworkManager>().Start();
    SignIn();
    // Offline before the launch, so the page starts with nothing loaded and has to say why.
    Cloud.SetOnline(false);
    Launch();
    Resize({1280, 800});
    EXPECT_TRUE(Sees("You are offline"));
    EXPECT_TRUE(Sees("Offline"));
    EXPECT_TRUE(Sees("Log out"));
    Screenshot("activity-offline");

    Cloud.SetOnline(true);
    // No click comes before this: the return of the network alone makes the page load.
    EXPECT_TRUE(Sees("Answered call"));
    EXPECT_TRUE(Sees("My devices"));

    Cloud.SetOnline(false);
    // Runs an update directly while offline. It must end without emptying the list, as must the
    // refresh by button that follows.
    Await(Activity()->UpdateModels());
    EXPECT_TRUE(Shows("Answered call")) << "What is loaded stays";
    Click("Refresh");
    // Offline a refresh asks only the system's network service, which answers in turn: an update asked for after
    // the click is over after the refresh.
    Await(Activity()->UpdateModels());
    Settle();
    EXPECT_TRUE(Shows("Answered call")) << "What is loaded stays, refreshed or not";
    EXPECT_FALSE(Shows("Nothing to show"));
    Screenshot("activity-offline-refreshed");

    // A device's history, the same view, alike.
    Cloud.SetOnline(true);
    ASSERT_TRUE(Eventually([this] { return !Activity()->IsOffline; }));
    // The banners move the device strip as they go and come: a click at its old place would open a recording.
    ASSERT_TRUE(SeesNo("You are offline"));
    ASSERT_TRUE(Sees(FreeTrial));
    Settle();
    Click("Front Door");
    ASSERT_TRUE(Reaches(Pages::DeviceHistoryPage));
    ASSERT_TRUE(Sees("Missed call"));
    Cloud.SetOnline(false);
    Click("Refresh");
    // The page's question to the network service went first, so it is answered first.
    Await(NetworkInformation::HasInternetAccess());
    Settle();
    EXPECT_TRUE(Shows("Missed call"));
    EXPECT_FALSE(Shows("Nothing to show"));
    Screenshot("device-offline-refreshed");
}

TEST_F(ActivityTest, ADevicesStepThatFailsStillLeavesTheNoticeAndTheEvents)
{
    // Bound before the launch, as the app takes its services when it starts.
    Overrides.emplace_back([](Bindings& bindings) { bindings.Bind<IPevraDeviceService, UnlistedDevices>(); });
    LaunchHome();
    // The devices are asked for first and throw. The notice and the events must still load, and
    // the failure is left in the log.
    EXPECT_TRUE(Sees(FreeTrial));
    EXPECT_TRUE(Sees("Missed call"));
    EXPECT_TRUE(Log.Contains("Error on UpdateModels Devices"));
}

TEST_F(ActivityTest, WhatWasLastHeardOfflineIsShownOnlyToItsOwnAccount)
{
    Cloud.Get<Sandbox::NetworkManager>().Start();
    LaunchHome();
    // The first account has to have loaded its devices, or there would be nothing that could turn
    // up under the second.
    ASSERT_TRUE(Sees("Side Gate"));
    Click("Log out");
    Click("Yes");
    ASSERT_TRUE(Reaches(Pages::WelcomePage));

    // On a network without internet, where the cloud is still in reach for the sign-in.
    Cloud.Get<Sandbox::NetworkManager>().Join("Pevra-4F2A");
    Click("Log in");
    for (const auto& [field, text] : {std::pair{"E-mail", Neighbour.Email}, {"Password", Neighbour.Password}}) {
        Type(field, text);
        Press(Qt::Key_Return);
    }
    ASSERT_TRUE(Reaches(Pages::HistoryPage));
    ASSERT_TRUE(Sees("You are offline"));
    Settle();
    // The second account cannot load anything here, so whatever showed would be left over from the
    // first.
    EXPECT_FALSE(Shows("Side Gate"));
    EXPECT_FALSE(Shows("Your free trial")) << "The notice of another account";
}

TEST_F(ActivityTest, ANewAccountIsInvitedToAddADevice)
{
    // Only the tile that adds a device is left, which is why index 0 is that tile below.
    for (const auto* device : Devices.Of(Demo))
        Devices.Remove(device->Id);
    LaunchHome();
    EXPECT_TRUE(Sees("All quiet so far"));
    for (const auto* text : {"My devices", "My plan"})
        EXPECT_FALSE(Shows(text));
    EXPECT_TRUE(FindAll("Calls").empty());
    Screenshot("activity-empty");

    Activity()->SelectedDeviceChanged.Execute(Activity()->Devices.At(0));
    EXPECT_TRUE(Reaches(Pages::DeviceSetupStartPage));
}

TEST_F(ActivityTest, AHostileNameIsOnlyTextAndBreaksNoLayout)
{
    // Markup that would be rendered if the text were taken as rich, a character outside the basic
    // plane, and 500 wide letters that fit no control.
    const auto name = "<img src=x><b>🔔" + QString(500, 'W');
    Devices.Get(DemoDevice::FrontDoor).Description = name;
    LaunchHome();
    Click("My devices");
    Screenshot("activity-long-name");

    const auto controls = FindAll(name);
    EXPECT_EQ(controls.size(), 2u) << "Its tile and its link";
    for (const auto* control : controls) {
        EXPECT_LE(control->width(), 320);
        for (const auto* label : control->findChildren<QQuickItem*>()) {
            // A control holds several labels. The one with the full name must keep it as literal
            // text and cut it off only in the display.
            if (label->inherits("QQuickText") && label->property("text") == name)
                EXPECT_TRUE(label->property("truncated").toBool());
        }
    }
}

TEST_F(ActivityTest, TheKeyboardWalksTheListAndOpensARecording)
{
    LaunchHome();
    const auto second = History()[1];
    // Only the rows have a property named "entry"; for other items the value is invalid.
    const auto isInList = [] { return Window()->activeFocusItem()->property("entry").isValid(); };
    // The limit of 40 keeps the test from running on forever when the focus never reaches the
    // list.
    for (int presses = 0; presses < 40 && !isInList(); ++presses)
        Press(Qt::Key_Tab);
    // Tab enters the list at its first row, so one step down is on the second.
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_TRUE(Sees(second->Description.Get() + " - " + second->RelativeTime.Get()));

    // Back, the keyboard is on the row that was played, and shows it.
    Press(Qt::Key_Left, Qt::AltModifier);
    AwaitActivity();
    const auto isOnSecond = [] {
        const auto* row = Window()->activeFocusItem();
        // The second row lies exactly one row height down: with rows of 60 pixels its y is 60. The
        // visual focus must be there too, since a focus that cannot be seen does not help a
        // keyboard user.
        return row->property("entry").isValid() && row->y() == row->height() && row->property("visualFocus").toBool();
    };
    EXPECT_TRUE(Eventually(isOnSecond)) << Window()->activeFocusItem()->metaObject()->className();
    Screenshot("activity-back-by-keyboard");
}

} // namespace
} // namespace Pevra::Testing
