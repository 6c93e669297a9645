#include "CallScreenTest.h"

#include <QProcess>

#include <cmath>

namespace Pevra::Testing {

namespace {

constexpr double SilenceDb = -60;

/// A program that runs for as long as this object lives.
class Background : public QProcess
{
public:
    explicit Background(const QString& command) { startCommand(command); }

    ~Background() override
    {
        kill();
        waitForFinished();
    }
};

/// How loud the next half second on the desktop's speaker is, in dB below full scale.
double SpeakerLevel()
{
    constexpr int samples = 4000;
    Background recorder("parec --device=speaker.monitor --rate=8000 --channels=1 --format=s16le --latency-msec=50");
    EXPECT_TRUE(Eventually([&] { return recorder.bytesAvailable() >= 2 * samples; }));
    std::vector<qint16> sound(samples);
    recorder.read(reinterpret_cast<char*>(sound.data()), 2 * samples);
    const auto [lowest, highest] = std::ranges::minmax(sound);
    return 20 * std::log10(std::max({-lowest, +highest, 1}) / 32768.0);
}

} // namespace

/// Real calls from the real window to the sandbox's doorbell.
class RealCallTest : public CallScreenTest
{
protected:
    static bool PictureMoves()
    {
        return ShowsMovingPicture(*Find("mediaElement")->property("sink").value<VideoSink*>());
    }

    /// How loud the doorbell hears us next, in dB below full scale.
    double DoorbellLevel()
    {
        Doorbell.HeardLevels.clear();
        return Eventually([this] { return !Doorbell.HeardLevels.empty(); }) ? Doorbell.HeardLevels.back() : NAN;
    }

    Sandbox::SipPhone& Doorbell = StartDoorbell(Cloud);
};

TEST_F(RealCallTest, NothingIsHeardAtEitherEndUntilTheAnswerAndEachMuteWorks)
{
    const Background voice("pacat --device=microphone --volume=30000 --latency-msec=50 /dev/urandom");
    LaunchSignedIn();
    ASSERT_TRUE(Rings());
    ASSERT_TRUE(PictureMoves());
    EXPECT_TRUE(Sees("Front Door"));
    EXPECT_LT(SpeakerLevel(), SilenceDb);
    Screenshot("call-ringing");
    ASSERT_TRUE(Eventually([this] { return Doorbell.HeardLevels.size() >= 3; }));
    EXPECT_THAT(Doorbell.HeardLevels, testing::Each(testing::Lt(SilenceDb)));

    Click("Answer");
    EXPECT_TRUE(Eventually([this] { return DoorbellLevel() > SilenceDb; }));
    EXPECT_TRUE(Eventually([] { return SpeakerLevel() > SilenceDb; }));
    Screenshot("call-answered");

    Click("Speaker");
    EXPECT_TRUE(Eventually([] { return SpeakerLevel() < SilenceDb; }));
    EXPECT_TRUE(Eventually([this] { return DoorbellLevel() > SilenceDb; }));
    Click("Speaker");
    Click("Microphone");
    EXPECT_TRUE(Eventually([this] { return DoorbellLevel() < SilenceDb; }));
    EXPECT_TRUE(Eventually([] { return SpeakerLevel() > SilenceDb; }));

    Click("Zoom");
    const auto* video = Find("mediaElement");
    EXPECT_TRUE(Eventually([&] { return video->property("contentWidth").toDouble() >= 2 * video->width(); }));
    Screenshot("call-zoomed");

    Click("Hang up");
    EXPECT_TRUE(Reaches(Pages::MainPage));
    EXPECT_TRUE(Eventually([this] { return !Doorbell.IsInCall(); }));
    EXPECT_EQ(Reported("hang_up_reason"), "local");
    for (const char* figure :
         {"answer_click_time", "quality", "avg_bandwith_audio_in", "avg_bandwith_audio_out", "avg_bandwith_video_in"})
        EXPECT_GT(Reported(figure).toDouble(), 0) << figure;
}

TEST_F(RealCallTest, ADeadEndpointLeadsToTheNextAndAfterTheDoorbellHangsUpTheNextEventIsTaken)
{
    Events.Endpoints.insert(Events.Endpoints.begin(), {"sip:bell@localhost:9"});
    LaunchSignedIn();
    ASSERT_TRUE(Rings(EventKind::Motion));
    EXPECT_TRUE(Sees("Motion detected"));
    ASSERT_TRUE(PictureMoves());
    EXPECT_TRUE(Log.Contains("(Attempt 2 of max 2"));

    Doorbell.HangUp();
    ASSERT_TRUE(Reaches(Pages::MainPage));

    Cloud.Run({"press", "side", "gate"});
    ASSERT_TRUE(Sees("Someone is at the door"));
    EXPECT_TRUE(Sees("Side Gate"));
    EXPECT_TRUE(PictureMoves());

    Quit();
    EXPECT_TRUE(Eventually([this] { return !Doorbell.IsInCall(); }, 20s));
}

TEST_F(RealCallTest, ALiveViewFromTheDevicePageIsHeardAtOnce)
{
    LaunchSignedIn();
    ASSERT_TRUE(Sees("Hallway Chime")); // The strip of devices is there, above the events of the same names.
    Click("Front Door");
    Click("Device settings");
    Click("Live view");
    ASSERT_TRUE(Reaches(Pages::DingSessionPage));
    EXPECT_TRUE(PictureMoves());
    EXPECT_TRUE(Eventually([] { return SpeakerLevel() > SilenceDb; }));

    Doorbell.HangUp();
    EXPECT_TRUE(Reaches(Pages::MainPage));
    EXPECT_EQ(Cloud.Api.Count("POST porchlets/{id}/vod"), 1);
}

TEST_F(RealCallTest, ADoorbellOfAnotherAuthorityIsRefused)
{
    const Sandbox::SipPhone impostor({.Certificate = Sandbox::Authority::Untrusted().Localhost()});
    Events.Endpoints = {impostor.Endpoint()};
    LaunchSignedIn();

    Events.Raise(EventKind::Press);

    ASSERT_TRUE(Eventually([this] { return Log.Contains("No more available SIP endpoints"); }));
    EXPECT_TRUE(Reaches(Pages::MainPage));
    EXPECT_EQ(impostor.Caller(), "");
}

} // namespace Pevra::Testing
