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
    EXPECT_FALSE(Testing::Shows("The connection is weak. Picture and sound may break up.")) << "Nothing measured it";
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

namespace {

/// What happens to the machine's sound, and when.
enum class SoundEvent {
    None,
    ServerRestarted,
    /// Ends as a crash would.
    ServerKilled,
    /// Crashes, comes back and crashes again at once.
    ServerKilledTwice,
    /// Crashes and is not back before the call ends.
    ServerGone,
    /// Answers nothing for a while, and then goes on.
    ServerFrozen,
    DevicesRemoved,
    /// The server ends the call's streams, and keeps its devices.
    StreamsEnded,
    /// The machine has speakers and no microphone, until one is plugged in during the call.
    NoMicrophone,
    /// A headset is plugged in, and then pulled out.
    HeadsetPlugged,

    NoServer
};
enum class Moment { Launching, IdleBeforeCall, Ringing, AtAnswer, Answered, MutedThenUnmuted, DoorbellHangsUp };

struct SoundEventCase
{
    const char* Name;
    SoundEvent Event;
    Moment When = Moment::Answered;
    SipPhoneOptions Options = {};
    bool HasVideo = true;
    /// Calls in a row, each with the event.
    int Calls = 1;
};

void PrintTo(const SoundEventCase& row, std::ostream* out)
{
    *out << row.Name;
}

} // namespace

/// The machine's sound system is not ours: it restarts, crashes, loses or changes its devices, or is not there at all.
class ASoundSystemEvent : public RealCallTest, public testing::WithParamInterface<SoundEventCase>
{
protected:
    ASoundSystemEvent() : RealCallTest(GetParam().Options) {}

    ~ASoundSystemEvent() override
    {
        // The next test finds the desktop as it started.
        if (GetParam().Event == SoundEvent::ServerGone)
            SoundSystem::Start();
    }

    void Speak()
    {
        _voice.reset();
        _voice.emplace("pacat --device=microphone --volume=30000 --latency-msec=50 /dev/urandom");
    }

    /// The event itself, as the page is not asked about.
    static void Happen(SoundEvent event)
    {
        switch (event) {
        case SoundEvent::ServerRestarted:
            return SoundSystem::Stop();
        case SoundEvent::ServerKilledTwice:
            SoundSystem::Kill();
            SoundSystem::Start();
            [[fallthrough]];
        case SoundEvent::ServerKilled:
        case SoundEvent::ServerGone:
            return SoundSystem::Kill();
        case SoundEvent::HeadsetPlugged:
            return SoundSystem::PlugHeadset();
        case SoundEvent::ServerFrozen:
            return SoundSystem::Freeze(3s);
        case SoundEvent::StreamsEnded:
            return SoundSystem::EndOwnStreams();

        default:
            return SoundSystem::RemoveDevices();
        }
    }

    /// Takes the sound away, or changes it, as the row says, and checks that the page says so.
    void Take(bool areOn = false)
    {
        Happen(GetParam().Event);
        if (GetParam().Event == SoundEvent::ServerFrozen || GetParam().Event == SoundEvent::StreamsEnded) {
            EXPECT_TRUE(PageMatchesStreams(areOn));
            return;
        }
        if (GetParam().Event == SoundEvent::HeadsetPlugged) {
            // The streams follow the new defaults; the headset's speaker is the one listened to.
            EXPECT_TRUE(PageMatchesStreams(areOn));
            if (areOn)
                ExpectSoundBothWays();
            return;
        }
        // The two devices are told apart by the server one after the other.
        EXPECT_TRUE(Eventually([] { return Caption("microphone") == "No microphone"; }));
        EXPECT_TRUE(Eventually([] { return Caption("speaker") == "No speaker"; }));
        EXPECT_TRUE(PageMatchesStreams(false));
    }

    void GiveBack()
    {
        const auto event = GetParam().Event;
        if (event == SoundEvent::ServerGone)
            return;
        if (event == SoundEvent::ServerFrozen || event == SoundEvent::StreamsEnded)
            return Speak();
        if (event == SoundEvent::DevicesRemoved)
            SoundSystem::AddDevices();
        else if (event == SoundEvent::NoMicrophone)
            SoundSystem::AddMicrophone();
        else if (event == SoundEvent::HeadsetPlugged)
            SoundSystem::UnplugHeadset();
        else
            SoundSystem::Start();
        Speak();
    }

    static QString Caption(const char* control)
    {
        const auto switches = FindAll(control);
        return switches.empty() ? "(none)" : switches.front()->property("text").toString();
    }

    static bool IsOn(const char* control)
    {
        const auto switches = FindAll(control);
        return !switches.empty() && switches.front()->property("isOn").toBool();
    }

    /// A switch that is on can be used, and a screen reader hears that it is on; one with nothing to switch cannot.
    static bool TellsTheSame(const char* control)
    {
        const auto switches = FindAll(control);
        if (switches.empty())
            return false;
        const auto* item = switches.front();
        QString description;
        for (const auto* child : item->children())
            if (child->inherits("QQuickAccessibleAttached"))
                description = child->property("description").toString();
        const bool isOn = item->property("isOn").toBool();
        const bool isMissing = item->property("text").toString().startsWith("No ");
        return isOn == (description == "On") && (!isOn || item->property("enabled").toBool()) &&
               !(isMissing && item->property("enabled").toBool());
    }

    /// The switches say what the sound server has: a stream for each one that is on, none for one that is off.
    static testing::AssertionResult PageMatchesStreams(bool areOn)
    {
        const auto matches = [areOn] {
            return IsOn("microphone") == areOn && IsOn("speaker") == areOn && TellsTheSame("microphone") &&
                   TellsTheSame("speaker") && (OwnSoundStreams("source-outputs") > 0) == areOn &&
                   (OwnSoundStreams("sink-inputs") > 0) == areOn;
        };
        if (Eventually(matches))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "The page shows microphone " << IsOn("microphone") << ", speaker " << IsOn("speaker")
               << "; the server has " << OwnSoundStreams("source-outputs") << " recording and "
               << OwnSoundStreams("sink-inputs") << " playing";
    }

    void ExpectSoundBothWays()
    {
        EXPECT_TRUE(PageMatchesStreams(true));
        EXPECT_TRUE(Eventually([this] { return DoorbellLevel() > SilenceDb; })) << "The doorbell hears nothing";
        EXPECT_TRUE(Eventually([] { return SpeakerLevel() > SilenceDb; })) << "The speaker plays nothing";
    }

    /// One call, with the event at the row's moment.
    void Call()
    {
        const auto& row = GetParam();
        if (row.When == Moment::IdleBeforeCall) {
            // The engine that the next call finds has known the sound system as it was.
            ASSERT_TRUE(Rings());
            ASSERT_TRUE(PictureMoves());
            Click("Decline");
            ASSERT_TRUE(Reaches(Pages::MainPage));
            ASSERT_TRUE(Eventually([this] { return !Doorbell.IsInCall(); }));
            Happen(row.Event);
            GiveBack();
        }

        ASSERT_TRUE(Rings());
        if (row.HasVideo)
            ASSERT_TRUE(PictureMoves());
        if (row.When == Moment::Ringing) {
            Take();
            GiveBack();
        }
        EXPECT_TRUE(PageMatchesStreams(false));
        Click("Answer");
        // The devices were listed for the answer, and are gone as they are opened.
        if (row.When == Moment::AtAnswer) {
            Take();
            GiveBack();
        }

        if (row.Event == SoundEvent::NoMicrophone) {
            // What the speakers play is heard, and nothing of the room is sent.
            EXPECT_TRUE(Eventually([] {
                return Caption("microphone") == "No microphone" && !IsOn("microphone") && IsOn("speaker") &&
                       TellsTheSame("microphone") && TellsTheSame("speaker") &&
                       OwnSoundStreams("source-outputs") == 0 && OwnSoundStreams("sink-inputs") > 0;
            })) << Caption("microphone").toStdString()
                << ", speaker " << IsOn("speaker");
            EXPECT_TRUE(Eventually([] { return SpeakerLevel() > SilenceDb; })) << "The speaker plays nothing";
            GiveBack();
            ExpectSoundBothWays();
        } else if (row.Event == SoundEvent::NoServer) {
            EXPECT_TRUE(Eventually([] { return Caption("microphone") == "No microphone"; }));
            EXPECT_TRUE(PageMatchesStreams(false));
            EXPECT_TRUE(PictureMoves()) << "The call goes on, silent";
            GiveBack();
            ExpectSoundBothWays();
        } else if (!row.Options.SendsSound) {
            // Nothing of the doorbell comes for a while after the answer, and the owner is still heard.
            EXPECT_TRUE(Eventually([] { return Caption("speaker") == "No sound"; }));
            EXPECT_TRUE(!IsOn("speaker") && TellsTheSame("speaker") && TellsTheSame("microphone"));
            EXPECT_TRUE(IsOn("microphone") && OwnSoundStreams("source-outputs") > 0);
            EXPECT_TRUE(Eventually([this] { return DoorbellLevel() > SilenceDb; })) << "The doorbell hears nothing";
            EXPECT_TRUE(PictureMoves());
        } else {
            ExpectSoundBothWays();
        }

        if (row.When == Moment::Answered && row.Event != SoundEvent::None && row.Event != SoundEvent::NoServer &&
            row.Event != SoundEvent::NoMicrophone) {
            Take(true);
            if (row.HasVideo)
                EXPECT_TRUE(PictureMoves()) << "The call goes on";
            GiveBack();
            if (row.Event != SoundEvent::ServerGone)
                ExpectSoundBothWays();
        }
        if (row.When == Moment::MutedThenUnmuted) {
            Click("microphone");
            Click("speaker");
            EXPECT_TRUE(PageMatchesStreams(false));
            Take();
            GiveBack();
            EXPECT_TRUE(PageMatchesStreams(false)) << "What the owner turned off stays off";
            Click("microphone");
            Click("speaker");
            ExpectSoundBothWays();
        }
        if (!row.HasVideo) {
            EXPECT_TRUE(Sees("The device sends no picture"));
            EXPECT_FALSE(Shows("Connecting…"));
        }
        Screenshot(QString("call-sound-") + row.Name);

        EXPECT_TRUE(Doorbell.IsInCall());
        if (row.When == Moment::DoorbellHangsUp) {
            Take(true);
            Doorbell.HangUp();
            EXPECT_TRUE(Reaches(Pages::MainPage));
            GiveBack();
        } else {
            Click("Hang up");
            EXPECT_TRUE(Reaches(Pages::MainPage));
        }
        EXPECT_TRUE(Eventually([this] { return !Doorbell.IsInCall(); }));
        EXPECT_TRUE(Eventually([] { return OwnSoundStreams("source-outputs") + OwnSoundStreams("sink-inputs") == 0; }));
    }

private:
    std::optional<Background> _voice;
};

TEST_P(ASoundSystemEvent, EndsNeitherTheProgramNorTheCallAndTheSoundComesBack)
{
    const auto& row = GetParam();
    if (row.Event == SoundEvent::NoServer)
        SoundSystem::Stop();
    if (row.Event == SoundEvent::NoMicrophone)
        SoundSystem::RemoveMicrophone();
    Speak();
    LaunchSignedIn();
    // The call engine is made ready a while after the start, and finds no server; which then comes back.
    if (row.When == Moment::Launching) {
        Happen(row.Event);
        (void)Eventually([] { return false; }, 3s);
        GiveBack();
    }
    for (int call = 0; call < row.Calls && !HasFatalFailure(); ++call) {
        SCOPED_TRACE(Format("Call {0}", call + 1).toStdString());
        Call();
    }
    // One more, after all that, with nothing happening.
    if (row.Calls > 1 && !HasFatalFailure()) {
        ASSERT_TRUE(Rings());
        Click("Answer");
        ExpectSoundBothWays();
        Click("Hang up");
        EXPECT_TRUE(Reaches(Pages::MainPage));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ASoundSystemEvent,
    testing::Values(
        SoundEventCase{"ServerRestartedWhileIdle", SoundEvent::ServerRestarted, Moment::IdleBeforeCall},
        SoundEventCase{"ServerRestartedWhileRinging", SoundEvent::ServerRestarted, Moment::Ringing},
        SoundEventCase{"ServerRestartedWhileAnswered", SoundEvent::ServerRestarted, Moment::Answered},
        SoundEventCase{"ServerRestartedWhileMuted", SoundEvent::ServerRestarted, Moment::MutedThenUnmuted},
        SoundEventCase{"ServerKilledWhileLaunching", SoundEvent::ServerKilled, Moment::Launching},
        SoundEventCase{"ServerKilledWhileIdle", SoundEvent::ServerKilled, Moment::IdleBeforeCall},
        SoundEventCase{"ServerKilledWhileRinging", SoundEvent::ServerKilled, Moment::Ringing},
        SoundEventCase{"ServerKilledAtAnswer", SoundEvent::ServerKilled, Moment::AtAnswer},
        SoundEventCase{"ServerKilledWhileAnswered", SoundEvent::ServerKilled, Moment::Answered},
        SoundEventCase{"ServerKilledWhileMuted", SoundEvent::ServerKilled, Moment::MutedThenUnmuted},
        SoundEventCase{"ServerKilledTwiceWhileAnswered", SoundEvent::ServerKilledTwice},
        SoundEventCase{"ServerKilledAndTheDoorbellHangsUp", SoundEvent::ServerKilled, Moment::DoorbellHangsUp},
        SoundEventCase{"ServerGoneForGood", SoundEvent::ServerGone},
        SoundEventCase{"ServerFrozenWhileAnswered", SoundEvent::ServerFrozen},
        SoundEventCase{"ServerFrozenWhileMuted", SoundEvent::ServerFrozen, Moment::MutedThenUnmuted},
        SoundEventCase{"StreamsEndedWhileAnswered", SoundEvent::StreamsEnded},
        SoundEventCase{"TenCallsEachWithAServerCrash", SoundEvent::ServerKilled, Moment::Answered, {}, true, 10},
        SoundEventCase{"DevicesRemovedWhileIdle", SoundEvent::DevicesRemoved, Moment::IdleBeforeCall},
        SoundEventCase{"DevicesRemovedWhileRinging", SoundEvent::DevicesRemoved, Moment::Ringing},
        SoundEventCase{"DevicesRemovedAtAnswer", SoundEvent::DevicesRemoved, Moment::AtAnswer},
        SoundEventCase{"DevicesRemovedWhileAnswered", SoundEvent::DevicesRemoved, Moment::Answered},
        SoundEventCase{"DevicesRemovedWhileMuted", SoundEvent::DevicesRemoved, Moment::MutedThenUnmuted},
        SoundEventCase{"HeadsetWhileAnswered", SoundEvent::HeadsetPlugged, Moment::Answered},
        SoundEventCase{"HeadsetWhileMuted", SoundEvent::HeadsetPlugged, Moment::MutedThenUnmuted},
        SoundEventCase{"NoSoundServer", SoundEvent::NoServer},
        SoundEventCase{"NoMicrophoneUntilOneIsPluggedIn", SoundEvent::NoMicrophone},
        SoundEventCase{"DoorbellWithoutVideo", SoundEvent::None, Moment::Answered, {.VideoCodec = "H263"}, false},
        SoundEventCase{"DoorbellWithNoAudio", SoundEvent::None, Moment::Answered, {.SendsSound = false}, true}),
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
