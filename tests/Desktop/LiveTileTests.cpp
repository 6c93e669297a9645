/*
 * Checks what the live tile leaves on disk: the comment in the launcher entry, the tile's XML and
 * the record of what was seen. Tests add events to the sandbox at an age counted back from a
 * frozen clock, refresh the tile and read the result. SetLiveTile shows and counts the news, while
 * ClearItems moves the mark after which events count as unread. Slow, failed and offline requests
 * must not upset that state, nor may a refresh spoil what the user wrote in the entry.
 */
#include "LauncherEntry.h"

#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Contracts/ILiveTileService.h"
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Lifecycle/Program.h"
#include "Support/CloudTest.h"
#include "sandbox/Events/Events.h"
#include "sandbox/Network/NetworkManager.h"

#include <QDomDocument>

namespace Pevra::Testing {
namespace {

using namespace Sandbox;

constexpr auto History = "GET porchlets/history";

class LiveTileTest : public CloudTest
{
protected:
    LiveTileTest()
    {
        // The clock stands still at 14:30, so an age gives an exact time: 23 hours ago is 15:30 on
        // the day before.
        Time.Freeze();
        Time.SetNow({{2031, 5, 20}, {14, 30}});
        Happened.All.clear();
    }

    Event& Add(Duration age, EventKind kind = EventKind::Press, bool isAnswered = false)
    {
        return Happened.Add({.DeviceId = DemoDevice::FrontDoor,
                             .Kind = kind,
                             .Created = Time.Now().addDuration(-age),
                             .IsAnswered = isAnswered});
    }

    QString Refreshed()
    {
        Await(Tile->SetLiveTile());
        return LauncherEntry::Comment();
    }

    // The time is written as the current locale has it, so the expected text holds on a machine
    // with other settings.
    static QString At(int hour, int minute)
    {
        return "at " + QLocale().toString(QTime(hour, minute), QLocale::ShortFormat);
    }

    Json Record() { return Get<IConfigurationService>()->Get<Json>("LiveTitleStatus").value(); }
    // Gives a reference, so assigning to it renames the device in the sandbox.
    QString& DoorName() { return Cloud.Get<Devices>().Get(DemoDevice::FrontDoor).Description; }

    Events& Happened = Cloud.Get<Events>();
    std::shared_ptr<ILiveTileService> Tile = Get<ILiveTileService>();
};

TEST_F(LiveTileTest, ShowsTheNewestEventOfTheLastDayAndCountsThoseSinceTheLastClear)
{
    // Signed out, the tile invites to log in and makes no request for the history.
    EXPECT_EQ(Refreshed(), "Recent Activity · Log in to view · recent activity");
    EXPECT_EQ(Cloud.Api.Count(History), 0);

    SignIn();
    DoorName() = "Front Door";
    EXPECT_EQ(Refreshed(), "Recent Activity · None");
    // At 25 hours the event is too old to be shown, yet it still counts as unread.
    Add(25h);
    EXPECT_EQ(Refreshed(), "Recent Activity · None · Unread: 1");
    Add(23h);
    EXPECT_EQ(Refreshed(), "Front Door · Missed Call · " + At(15, 30) + " · Unread: 2");
    const auto seen = Add(2h, EventKind::Motion, true).Id;
    // Clearing redraws the entry by itself, which is why the comment is read next without a
    // refresh.
    Await(Tile->ClearItems());
    EXPECT_EQ(LauncherEntry::Comment(), "Front Door · Motion · " + At(12, 30));

    Add(5min, EventKind::LiveView, true);
    DoorName() = "";
    EXPECT_EQ(Refreshed(), "Recent Activity · Call answered · " + At(14, 25) + " · Unread: 1");
    // The refresh counts one new item but leaves the mark at the event last cleared. The time is
    // compared up to the seconds, and what follows is left open.
    EXPECT_THAT(JsonText(Record()).toStdString(),
                testing::StartsWith(R"({"NewItems":1,"LastHistoryItemId":)" + std::to_string(seen) +
                                    R"(,"LastUpdate":"2031-05-20T14:30:00)"));

    QDomDocument tile;
    tile.setContent(Files::Read(AppFolders::Data() + "/tile.xml").value());
    // The second binding is the wide tile. Its text runs together because the texts of its
    // children are joined without a gap.
    const auto wide = tile.elementsByTagName("binding").at(1).toElement();
    EXPECT_EQ(wide.text(), "Recent ActivityCall answered " + At(14, 25));
    EXPECT_EQ(wide.firstChildElement("image").attribute("src"), "ms-appx:///Assets/App/pevra_app_icon_310x150.png");
}

TEST_F(LiveTileTest, NeitherAFailedRequestNorASlowRefreshMakesSeenEventsUnreadAgain)
{
    SignIn();
    const auto seen = Add(1h).Id;
    Cloud.Api.Once(History, Answer::Hang());
    auto slowRefresh = Get<ILiveTileService>()->SetLiveTile();
    // Waits until the refresh has taken the hanging answer; otherwise ClearItems could be the one
    // to get it.
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count(History) == 1; }));
    Await(Tile->ClearItems());
    // The refresh now ends after the clear, and its late result must not put back the older mark.
    Cloud.Api.Release();
    Await(std::move(slowRefresh));
    EXPECT_EQ(Record()["LastHistoryItemId"], seen);

    Cloud.Api.Once(History, Answer::Error(500));
    Await(Tile->ClearItems());
    EXPECT_EQ(Record()["LastHistoryItemId"], seen);
    EXPECT_EQ(Record()["NewItems"], 0);
}

TEST_F(LiveTileTest, StaysAsItIsWhileTheMachineIsOffline)
{
    SignIn();
    Add(1h);
    const auto before = Refreshed();

    // Without NetworkManager a connection is assumed, so it has to run before the machine can
    // count as offline.
    Cloud.Get<NetworkManager>().Start();
    Cloud.SetOnline(false);
    EXPECT_EQ(Refreshed(), before);
    EXPECT_TRUE(Log.Contains("error LiveTileService: Exception in _setLiveTile()"));
}

TEST_F(LiveTileTest, ADeviceNameCannotAddALineToTheLauncherEntryAndTheUsersEditsStay)
{
    SignIn();
    Add(1h);
    DoorName() = "Door\r\nExec=evil\\n<b>";
    // The line break in the name becomes a space and its backslash is doubled, as the entry format
    // wants, so the name stays within one line.
    EXPECT_TRUE(Refreshed().startsWith(R"(Door Exec=evil\\n<b> · )")) << LauncherEntry::Text().toStdString();
    EXPECT_EQ(LauncherEntry::Text().count("\nExec="), 1);

    const QByteArray head = "[Desktop Entry]\nName=My door\nExec=env A=1 pevra\n";
    const QByteArray tail = "[Desktop Action Mine]\nComment=Mine\n";
    // The old comment and its translation give way to the new one, while the changed name, the
    // command and the comment in the other group stay.
    Files::Replace(LauncherEntry::Path(), head + "Comment=Old\nComment[de]=Alt\n" + tail);
    Happened.All.clear();
    Refreshed();
    EXPECT_EQ(LauncherEntry::Text(), QString(head + "Comment=Recent Activity · None\n" + tail));

    // An entry whose program has gone would hide the application from the launcher.
    Files::Replace(LauncherEntry::Path(), "[Desktop Entry]\nTryExec=/moved/pevra\nExec=/moved/pevra\n");
    Refreshed();
    // The entry is written anew for the running program. The quotes keep a path with spaces
    // together, and %u is where the launcher puts the address.
    EXPECT_TRUE(LauncherEntry::Text().contains("\nExec=\"" + Program::Application().Path() + "\" %u\n"));
    EXPECT_TRUE(LauncherEntry::Text().contains("\nMimeType=x-scheme-handler/pevra;\n"));
}

} // namespace
} // namespace Pevra::Testing
