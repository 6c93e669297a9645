#include "CallScreenTest.h"
#include "Pevra.Linphone/ILinphoneService.h"

#include <QTcpServer>

#include <cmath>

namespace Pevra::Testing {

namespace {

using Sandbox::SipPhoneOptions;

struct DoorbellCase
{
    const char* Name;
    SipPhoneOptions Options;
    /// Dialled after an endpoint that does not answer.
    bool IsSecond = false;
};

void PrintTo(const DoorbellCase& doorbell, std::ostream* out)
{
    *out << doorbell.Name;
}

} // namespace

/// Real calls from the real window to the sandbox's doorbell.
class RealCallTest : public CallScreenTest
{
protected:
    explicit RealCallTest(const SipPhoneOptions& options = {}) : Doorbell(StartDoorbell(Cloud, options)) {}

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

    Sandbox::SipPhone& Doorbell;
};

/// Doorbells that are not ours differ in what they speak, and in when they start to send.
class ADoorbellCall : public RealCallTest, public testing::WithParamInterface<DoorbellCase>
{
protected:
    ADoorbellCall() : RealCallTest(GetParam().Options) {}

    /// Listens at both ends for a while, and tells whether either heard anything.
    testing::AssertionResult StaysSilent(std::chrono::milliseconds length)
    {
        Doorbell.HeardLevels.clear();
        const double speaker = SpeakerLevel(length);
        // It measures nothing before it has answered, and then what the microphone could send is nothing at all.
        if (Doorbell.HeardLevels.empty() && !Eventually([this] { return !Doorbell.HeardLevels.empty(); }, 1s)) {
            if (OwnSoundStreams("source-outputs") > 0)
                return testing::AssertionFailure()
                       << "The microphone is open, and the doorbell does not say what it hears";
            Doorbell.HeardLevels.push_back(-INFINITY);
        }
        const double doorbell = std::ranges::max(Doorbell.HeardLevels);
        if (speaker < SilenceDb && doorbell < SilenceDb)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "The speaker played " << speaker << " dB, the doorbell heard " << doorbell << " dB";
    }

    /// Whether a switch shows this state, whether or not it can be used.
    static bool Shows(const char* control, bool isOn)
    {
        const auto switches = FindAll(control);
        return !switches.empty() && switches.front()->property("isOn").toBool() == isOn;
    }
};

TEST_P(ADoorbellCall, IsSilentAtBothEndsUntilTheAnswerAndThenAsTheOwnerChooses)
{
    const Background voice("pacat --device=microphone --volume=30000 --latency-msec=50 /dev/urandom");
    // It takes the connection and never answers, so that the screen's first controls reach a call that then times out.
    QTcpServer silent;
    if (GetParam().IsSecond) {
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        Events.Endpoints.insert(Events.Endpoints.begin(),
                                {Format("sip:bell@127.0.0.1:{0};transport=tls", silent.serverPort()), 0, "tls", 2});
    }
    LaunchSignedIn();
    ASSERT_TRUE(Rings());

    // Early media comes before the picture, and a refused offer is made again unencrypted.
    EXPECT_TRUE(StaysSilent(2s));
    ASSERT_TRUE(PictureMoves());
    EXPECT_TRUE(StaysSilent(2s));
    EXPECT_TRUE(Shows("Microphone", false) && Shows("Speaker", false));
    EXPECT_EQ(OwnSoundStreams("source-outputs"), 0) << "The microphone is not even opened";
    EXPECT_EQ(OwnSoundStreams("sink-inputs"), 0);
    Screenshot("call-ringing");

    Click("Answer");
    EXPECT_TRUE(Eventually([this] { return DoorbellLevel() > SilenceDb; }));
    EXPECT_TRUE(Eventually([] { return SpeakerLevel() > SilenceDb; }));
    EXPECT_TRUE(Shows("Microphone", true) && Shows("Speaker", true));
    Screenshot("call-answered");

    Click("Speaker");
    EXPECT_TRUE(Eventually([] { return SpeakerLevel() < SilenceDb; }));
    EXPECT_TRUE(Eventually([this] { return DoorbellLevel() > SilenceDb; }));
    EXPECT_EQ(OwnSoundStreams("sink-inputs"), 0);
    EXPECT_TRUE(Shows("Microphone", true) && Shows("Speaker", false));
    Click("Speaker");
    Click("Microphone");
    EXPECT_TRUE(Eventually([this] { return DoorbellLevel() < SilenceDb; }));
    EXPECT_TRUE(Eventually([] { return SpeakerLevel() > SilenceDb; }));
    EXPECT_EQ(OwnSoundStreams("source-outputs"), 0);
    EXPECT_TRUE(Shows("Microphone", false) && Shows("Speaker", true));
    Click("Microphone");
    EXPECT_TRUE(Eventually([this] { return DoorbellLevel() > SilenceDb; }));

    Click("Hang up");
    EXPECT_TRUE(Reaches(Pages::MainPage));
    EXPECT_TRUE(Eventually([this] { return !Doorbell.IsInCall(); }));
    EXPECT_TRUE(Eventually([] { return OwnSoundStreams("source-outputs") + OwnSoundStreams("sink-inputs") == 0; }));
    EXPECT_LT(SpeakerLevel(), SilenceDb);
}

INSTANTIATE_TEST_SUITE_P(
    , ADoorbellCall,
    testing::Values(
        DoorbellCase{"OpusSrtpVp8", {}},
        DoorbellCase{"G711H264Plain", {.VideoCodec = "H264", .AudioCodec = "PCMU/8000/1,PCMA/8000/1", .Srtp = false}},
        DoorbellCase{"G722Vp8", {.AudioCodec = "G722/16000/1"}},
        DoorbellCase{"PcmaEarlyMedia", {.AudioCodec = "PCMA/8000/1", .Srtp = false, .EarlyMedia = 4s}},
        DoorbellCase{"G711H264PlainSecond", {.VideoCodec = "H264", .AudioCodec = "PCMU/8000/1", .Srtp = false}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RealCallTest, AnsweredCallIsZoomedAndReported)
{
    LaunchSignedIn();
    ASSERT_TRUE(Rings());
    ASSERT_TRUE(PictureMoves());
    Click("Answer");
    // The figures of a call are sampled once the library has measured every direction.
    const auto component = Get<ILinphoneService>();
    EXPECT_TRUE(Eventually([&] { return component->GetCallStats() && component->GetCallStats()->AudioIn > 0; }));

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
