/*
 * Plays, saves and leaves the recording of one missed call, with a real media player and answers
 * from the sandbox. The fixture adds the event and redirects the downloads folder before the
 * program is launched, since the program reads both later. The tests then open the recording from
 * the activity and watch the player through properties of its surface. Answers prepared with Once
 * are used up in order, so it matters whether they are queued before the player or the download
 * asks.
 */
#include "HomeTest.h"
#include "Pevra.App/ViewModels/Main/RecordingViewModel.h"
#include "Pevra.Platform/Files.h"

#include <QSignalSpy>

namespace Pevra::Testing {
namespace {

constexpr auto RecordingRoute = "GET dings/{id}/recording";

class RecordingTest : public HomeTest
{
protected:
    RecordingTest()
    {
        Downloads.mkpath(".");
        // Qt looks up the downloads folder in this file on Linux. Writing it makes the program
        // save into the test's own home instead of the user's.
        QFile folders(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
        QFileInfo(folders).dir().mkpath(".");
        Files::Replace(folders.fileName(), "XDG_DOWNLOAD_DIR=\"" + Downloads.path().toUtf8() + "\"\n");
        // The suggested file name is made from this time: 14 March 2017, 15:30:00 becomes
        // 20170314153000.
        Events.All.at(EventId).Created = QDateTime({2017, 3, 14}, {15, 30});
    }

    void OpenRecording()
    {
        LaunchHome();
        Click("Missed call");
        ASSERT_TRUE(Reaches(Pages::RecordingPage));
    }

    // Reads a property of the player's surface as a number, with true as 1. Until there is a
    // surface it gives 0, so a wait for a position above 0 simply goes on.
    static double Playback(const char* property)
    {
        const auto* surface = Find("VideoPlayer")->property("surface").value<QObject*>();
        return surface ? surface->property(property).toDouble() : 0;
    }

    // The framework's player inside a VideoSurface.
    static QObject* MediaPlayerOf(const QVariant& surface)
    {
        // Looks through the base classes of each child too, so a class derived from the player is
        // found as well. Gives null while there is no surface or no player in it.
        for (auto* part : surface.value<QObject*>() ? surface.value<QObject*>()->children() : QObjectList{})
            for (const auto* kind = part->metaObject(); kind; kind = kind->superClass())
                if (qstrcmp(kind->className(), "QMediaPlayer") == 0)
                    return part;
        return nullptr;
    }

    bool IsDownloading() const { return ViewModel<RecordingViewModel>()->IsDownloading; }

    // The members are initialized in this order, after those of the base class: the event needs
    // the sandbox's events, and the suggested file needs the folder above it.
    const quint64 EventId = AddEvent(EventKind::Press);
    const QDir Downloads{Home.filePath("Downloads")};
    const QString SuggestedFile = Downloads.filePath("20170314153000.mp4");
};

TEST_F(RecordingTest, PlaysPausesSeeksAndStartsAgainAfterTheEnd)
{
    OpenRecording();
    ASSERT_TRUE(Eventually([] { return Playback("position") > 0; }));
    Click("Pause");
    Find("Play");

    auto* seekBar = Find("Position");
    // Dragged while paused, so the position does not run on during the check. Dropping at 80
    // percent of the bar must land between 70 and 90 percent of the duration.
    Drag(seekBar, {10, 16}, {seekBar->width() * 0.8, 16});
    EXPECT_TRUE(Eventually([] { return std::abs(Playback("position") / Playback("duration") - 0.8) < 0.1; }))
        << Playback("position");
    Screenshot("recording");

    Click("Play");
    // The player's last report of its position may come before or after it rewinds.
    const auto hasEnded = [] {
        return !Playback("playing") && (Playback("position") == 0 || Playback("position") >= Playback("duration"));
    };
    ASSERT_TRUE(Eventually(hasEnded)) << "playing: " << Playback("playing") << " at " << Playback("position");
    Click("Play");
    EXPECT_TRUE(Eventually([] { return Playback("position") > 0 && Playback("position") < Playback("duration"); }));
    // Seeking and playing again must work from what the first request brought.
    EXPECT_EQ(Cloud.Api.Count(RecordingRoute), 1);
}

TEST_F(RecordingTest, OneWithoutSoundPlaysToo)
{
    Cloud.Api.Once(RecordingRoute, Answer::Asset("Porch.mp4"));
    OpenRecording();
    EXPECT_TRUE(Eventually([] { return Playback("position") > 0; }));
}

TEST_F(RecordingTest, OneThatCannotBeFetchedOrPlayedSaysSo)
{
    // The first opening gets the error, the first retry gets text that claims to be a video, and
    // the second retry gets the sandbox's usual recording.
    Cloud.Api.Once(RecordingRoute, Answer::Error(500));
    Cloud.Api.Once(RecordingRoute, Answer::Text("This is no video", 200, "video/mp4"));
    OpenRecording();
    EXPECT_TRUE(Sees("This recording cannot be played"));
    Screenshot("recording-failed");

    Click("Try again");
    // The message of the first failure may still be on the screen, so the second request has to be
    // seen before the message counts again.
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count(RecordingRoute) == 2; }));
    EXPECT_TRUE(Sees("This recording cannot be played"));
    Click("Try again");
    EXPECT_TRUE(Eventually([] { return Playback("position") > 0; }));
}

TEST_F(RecordingTest, SavingReplacesAFileOnlyWhenAskedAndOnlyWithAWholeOne)
{
    // Large and of one repeated letter, so that even a partly written replacement would differ
    // from it.
    const QByteArray old(20'000'000, 'x');
    Files::Replace(SuggestedFile, old);
    OpenRecording();
    // Waits until the player is ready, so that the broken answer queued next goes to the download
    // and not to the player.
    Find("Position");

    Cloud.Api.Once(RecordingRoute, Answer::CutOff(Answer::Asset("Recording.mp4")));
    Click("Save recording");
    EXPECT_TRUE(Sees("Unknown error"));
    EXPECT_FALSE(IsDownloading());
    Click("Close");

    Click("Save recording");
    Find("Save");
    Screenshot("recording-save");
    Click("Cancel");
    ASSERT_TRUE(Eventually([&] { return !IsDownloading(); }));
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both contents, 20 million bytes
    // of them, on a failure.
    EXPECT_TRUE(Files::Read(SuggestedFile) == old);

    Click("Save recording");
    Click("Save");
    EXPECT_TRUE(Sees("20170314153000.mp4 already exists"));
    Click("Replace");
    ASSERT_TRUE(Eventually([&] { return !IsDownloading(); }));
    EXPECT_TRUE(Files::Read(SuggestedFile) == Answer::Asset("Recording.mp4").Body);
}

TEST_F(RecordingTest, SavesANewFileUnderTheSuggestedNameOrAnother)
{
    OpenRecording();
    Click("Save recording");
    Click("Save");
    ASSERT_TRUE(Eventually([&] { return !IsDownloading(); }));
    Click("Save recording");
    // Typed without an extension; the file still has to end in .mp4.
    Type("fileNameTextField", "the postman");
    Click("Save");
    ASSERT_TRUE(Eventually([&] { return !IsDownloading(); }));
    EXPECT_EQ(Downloads.entryList(QDir::Files), (QStringList{"20170314153000.mp4", "the postman.mp4"}));
}

// The media framework takes a player's pipeline down only after the player's own parts are gone, and a decoder or a
// picture still on its way then reaches freed memory; the program fell over now and then as a page with a video went.
TEST_F(RecordingTest, LeavingAVideoClosesItBeforeItsPlayerGoes)
{
    // The first condition holds at once, so the page is left as soon as a player exists, possibly
    // before its first picture.
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"while it opens", [] { return true; }},
        {"while it plays, with sound", [] { return Playback("position") > 0; }},
    };
    LaunchHome();
    for (const auto& [moment, hasCome] : moments) {
        SCOPED_TRACE(moment);
        Click("Missed call");
        ASSERT_TRUE(Reaches(Pages::RecordingPage));
        QObject* player = nullptr;
        ASSERT_TRUE(Eventually([&] { return (player = MediaPlayerOf(Find("VideoPlayer")->property("surface"))); }));
        ASSERT_TRUE(Eventually(hasCome));

        const auto& kind = *player->metaObject();
        // The player is known here just as a QObject, so the signal for a changed source is looked
        // up by the property's name.
        QSignalSpy sources(player, kind.property(kind.indexOfProperty("source")).notifySignal());
        // The player disconnects everything as it goes, its own `destroyed` too.
        const QPointer<QObject> alive(player);
        Click("Back");
        ASSERT_TRUE(Reaches(Pages::HistoryPage));
        // Once the player is gone its source can no longer change, so the last change recorded is
        // final. It has to be the empty address, which closes the video.
        ASSERT_TRUE(Eventually([&] { return !alive; }));
        EXPECT_TRUE(!sources.empty() && sources.last().at(0).toUrl().isEmpty()) << "the video was still open";
    }
}

TEST_F(RecordingTest, EveryWayBackLeadsToTheActivityUnderTheFilterThatWasChosen)
{
    const std::function<void()> waysBack[] = {
        [] { Click("Back"); },
        [] { Press(Qt::Key_Left, Qt::AltModifier); },
        [] { Click(Find("VideoPlayer"), Qt::BackButton); },
    };
    // The activity, and a device's history, which is the same view.
    for (const auto origin : {Pages::HistoryPage, Pages::DeviceHistoryPage}) {
        SCOPED_TRACE(origin == Pages::HistoryPage ? "the activity" : "a device's history");
        LaunchHome();
        if (origin == Pages::DeviceHistoryPage) {
            Click("Front Door");
            ASSERT_TRUE(Reaches(origin));
        }
        // Chosen once for three round trips: each way back must leave the filter as it was for the
        // next one.
        Click("Calls");
        for (const auto& goBack : waysBack) {
            Click("Missed call");
            ASSERT_TRUE(Reaches(Pages::RecordingPage));
            goBack();
            ASSERT_TRUE(Reaches(origin));
            EXPECT_TRUE(Eventually([] { return Find("Calls")->property("selected").toBool(); }));
            EXPECT_FALSE(Find("All")->property("selected").toBool());
        }
        Screenshot("activity-back-under-calls");
        // The next origin starts from a fresh launch, without the history and filter of this one.
        Quit();
    }
}

TEST_F(RecordingTest, AsTheFirstPageItOffersTheWayHome)
{
    SignIn();
    // The event's id as an argument opens its recording directly. With no page beneath it, there
    // is nothing for "Back" to return to.
    Launch(ToText(EventId));
    Click("Go to activity");
    EXPECT_TRUE(Reaches(Pages::HistoryPage));
}

} // namespace
} // namespace Pevra::Testing
