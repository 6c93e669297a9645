/*
 * Runs real SIP sessions against a scripted call component and checks which addresses they dial,
 * when they move on to another endpoint, and what they report once a call is over. Call() raises
 * an event in the sandbox cloud, stores it in Event and connects a session to it; a test then
 * plays the far end through Component.Finish or Component.Report. The clock stands still, so
 * delayed work comes due when a test moves Time forward. Results are read back from the component,
 * the session's state, the log and the requests the sandbox received.
 */
#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Files.h"
#include "Pevra.Platform/TrustedAuthorities.h"
#include "Pevra.Sip.Linphone/LinphoneSipSession.h"
#include "ScriptedCallTest.h"
#include "sandbox/Authority.h"

namespace Pevra::Testing {

using Session = std::shared_ptr<ISipSession>;

class SessionTest : public ScriptedCallTest
{
protected:
    /// A new event with these endpoints, and its session.
    Session Call(const QStringList& endpoints = {"sip:bell@door.example"})
    {
        // The event is raised in the sandbox so that the cloud knows its Id when a control later
        // ends it. SipEndpoint is the host dialled when the configured server is blank, and SipTo
        // the address dialled when the endpoint list is empty.
        Event = {.Id = Events.Raise(Sandbox::EventKind::Press).Id, .SipEndpoint = "own.example", .SipTo = "sip:to@x"};
        for (const auto& uri : endpoints)
            Event.SipEndpoints.push_back({.Timeout = 3, .Uri = uri});
        auto session = Await(Sip->ConnectMultiple(Event));
        Settle();
        return session;
    }

    // Ends the running call with an error and moves the clock 100 ms on, by which time a session
    // with endpoints left has dialled the next one.
    void Refuse()
    {
        Component.Finish(LinphoneCallCode::Error);
        Time.Advance(100ms);
    }

    // Overwritten by each Call(), so a test that still needs the event of an earlier session must
    // copy it first.
    Ding Event;
    VideoSink Screen;
};

TEST_F(SessionTest, CallsTrustTheSystemsBundleAsItIsNowAndTheDeploymentsAuthority)
{
    const QDir data(AppFolders::Data());
    // The order matters: index 0 is the authorities' file, index 2 the factory configuration, and
    // the whole list is compared with what the component was started with.
    const QStringList files{data.filePath(LinphoneSipService::RootCaPath), data.filePath("linphonerc"),
                            data.filePath("linphonerc-factory")};
    const auto bundle = Home.filePath("ca-certificates.crt");
    const auto systems = Sandbox::Authority::Untrusted().CertificatePem();
    const auto deployments = Sandbox::Authority::Trusted().CertificatePem();
    Files::Replace(bundle, systems);
    qputenv("SSL_CERT_FILE", bundle.toLocal8Bit());
    // The variable belongs to the whole process; the guard clears it also when the ASSERT below
    // leaves the test early.
    const auto restore = qScopeGuard([] { qunsetenv("SSL_CERT_FILE"); });
    // As an older version left it, or a system that has since changed.
    Files::Replace(files[0], "a copy made once");
    Files::Replace(files[2], "stale");

    Await(Sip->Initialize());
    Await(Get<ISipService>()->Initialize());
    EXPECT_EQ(Component.StartedWith, files);
    auto trusted = Files::Read(files[0]).value();
    EXPECT_TRUE(trusted.contains(systems) && trusted.contains(deployments));
    EXPECT_FALSE(trusted.contains("a copy made once"));
    // The stale text was 5 bytes long, so this size shows that the file was written again.
    EXPECT_EQ(Files::Read(files[2])->size(), 73);

    // The system drops its authority while the engine runs.
    Files::Replace(bundle, "# nothing\n");
    // Initialize is not called again here: connecting a call is what has to rebuild the
    // authorities' file from the changed bundle.
    ASSERT_TRUE(Call());
    trusted = Files::Read(files[0]).value();
    EXPECT_FALSE(trusted.contains(systems));
    EXPECT_TRUE(trusted.contains(deployments));

    // With the deployment's own authority gone and the bundle empty, no certificate is left to
    // write, and Refresh must remove the file instead of keeping its last content.
    Cloud.Deployment.erase("extraCaFile");
    Redeploy();
    Files::Replace(bundle, "");
    EXPECT_EQ(TrustedAuthorities::Refresh(files[0]), QString());
    EXPECT_FALSE(QFile::exists(files[0])) << "Nothing that was trusted before stays trusted";
}

TEST_F(SessionTest, EveryAddressIsDialledOverTlsAtTheChosenServer)
{
    struct Case
    {
        // Null keeps the host of the address, a blank string falls back to the event's
        // SipEndpoint, and other text replaces the host.
        Json Server;
        QString Address;
        QString Dialled;
    };
    // Port 15063 becomes 15064 only as a whole port: in sip:15063@h15063:150631 the user, host and
    // port all keep their digits. The first transport parameter is rewritten in place and a later
    // one is dropped, so ;transport=ws;lr;Transport=sctp gives ;transport=tls;lr. Without one,
    // ;transport=tls goes after the other parameters and before a ?subject part. With a configured
    // server the last parameter of the address survives, unless the server brings its own, as
    // s;own does.
    for (const auto& [server, address, dialled] :
         std::vector<Case>{{nullptr, "sip:a@h:15063", "sip:a@h:15064;transport=tls"},
                           {nullptr, "sip:15063@h15063:150631;transport=udp", "sip:15063@h15063:150631;transport=tls"},
                           {nullptr, "sip:h:15063;lr;x=15063", "sip:h:15064;lr;x=15063;transport=tls"},
                           {nullptr, "sip:a@h;transport=ws;lr;Transport=sctp", "sip:a@h;transport=tls;lr"},
                           {nullptr, "<sip:a;b@h:15063?subject=x>", "<sip:a;b@h:15064;transport=tls?subject=x>"},
                           {"s:15063", "sip:a@h;transport=tcp", "sip:a@s:15064;transport=tls"},
                           {"s", "sip:a@h;first;last", "sip:a@s;last;transport=tls"},
                           {"s;own", "sip:a@h;last", "sip:a@s;own;transport=tls"},
                           {" ", "sip:a@h", "sip:a@own.example;transport=tls"}}) {
        Get<IConfigurationService>()->Set(ConfigurationKeys::SipServer, server);
        Call({address});
        EXPECT_EQ(Component.Dialled.back().To, dialled);
        Component.Finish();
    }
    EXPECT_TRUE(Files::Read(Component.Dialled.back().PicturePath)->startsWith("\xFF\xD8")) << "Only a JPEG is sent";
}

TEST_F(SessionTest, EndpointsAreDialledInTurnAndKeepWhatTheScreenAskedFor)
{
    // An unanswered call is what lets a refusal lead on to the next endpoint.
    Component.AnswersAtOnce = false;
    const auto session = Call({"sip:a@one", "sip:a@two", "sip:a@three"});
    int disconnections = 0;
    QObject::connect(session.get(), &ISipSession::OnDisconnected, [&] { ++disconnections; });
    Await(session->SetVideoPlayback(&Screen));
    Await(session->AutoAccept());
    Await(session->ForceEnableSpeaker());
    EXPECT_EQ(FailureOf(static_cast<LinphoneSipSession&>(*session).ConnectMultiple(Event)),
              "Already tried to connect this SIP session")
        << "A second connect leaves the call that runs alone";

    // The second call must get the video sink, the acceptance and the speaker that were asked for
    // during the first, while the microphone, which nobody asked for, stays off.
    Refuse();
    EXPECT_TRUE(Log.Contains("sip:a@two;transport=tls (Attempt 2 of max 3, timeout: 3)"));
    EXPECT_TRUE(Component.MediaElement == &Screen && Component.IsAccepted && Component.IsSpeakerOn);
    EXPECT_FALSE(Component.IsMicOn);
    // With the refusal above these make three, one for each endpoint. After the last there is
    // nothing left to dial, so the session ends in Error with a single disconnection and a single
    // reset.
    Refuse();
    Refuse();
    EXPECT_EQ(Component.Dialled.size(), 3U);
    EXPECT_EQ(session->State(), SipSessionState::Error);
    EXPECT_EQ(disconnections, 1);
    EXPECT_EQ(Component.Resets, 1);

    // An empty list leaves one attempt, to SipTo, so a single refusal is enough to end in Error.
    const auto withoutEndpoints = Call({});
    Refuse();
    EXPECT_EQ(Component.Dialled.back().To, "sip:to@x;transport=tls");
    EXPECT_EQ(withoutEndpoints->State(), SipSessionState::Error);
    EXPECT_EQ(FailureOf(static_cast<LinphoneSipSession&>(*session).Connect(Event)),
              "Already tried to connect this SIP session");
}

TEST_F(SessionTest, OnceThisSideHasGivenUpNoFurtherEndpointIsDialled)
{
    Component.AnswersAtOnce = false;
    struct Ending
    {
        // Endings that need the event read it when they run, after Call() has replaced it.
        std::function<void(Session)> End;
        /// Only a call that this side declines by its event is reported before it connected.
        QString ReportedReason;
    };
    const std::vector<Ending> endings{
        {[](Session session) { Await(session->Hangup()); }},
        {[](Session session) { Await(session->Decline()); }},
        {[this](Session session) { Await(session->DeclineCall(Event.SipTo, Event.Id)); }, "declined"},
        {[this](Session session) { Await(session->BackgroundTimeout(Event.SipTo, Event.Id)); }},
        {[this](Session session) { EXPECT_TRUE(Await(Sip->HangupCall(Event, session, {}))); }}};

    for (const auto& [end, reportedReason] : endings) {
        Component.Dialled.clear();
        const auto session = Call({"sip:a@one", "sip:a@two"});
        // The sandbox and the log keep what earlier rows left, so the checks compare with counts
        // taken before the ending.
        const int reports = Cloud.Api.Count("PUT dings/{id}/connection");
        const int sent = Log.Count("Sending call statistics");
        end(session);
        // Far longer than the 100 ms in which Refuse() sees the next endpoint dialled, so a second
        // dial would show up by now.
        Time.Advance(1s);

        EXPECT_EQ(Component.Dialled.size(), 1U);
        EXPECT_FALSE(session->IsActive() || Component.IsInCall());
        EXPECT_FALSE(Events.IsActive(Events.All.at(Event.Id)));
        EXPECT_EQ(Log.Count("Sending call statistics"), sent + (reportedReason.isEmpty() ? 0 : 1));
        if (!reportedReason.isEmpty()) {
            ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("PUT dings/{id}/connection") == reports + 1; }));
            EXPECT_EQ(Cloud.Api.LastRequest("PUT dings/{id}/connection")
                          .Require("[connection][client_device_metadata][hang_up_reason]"),
                      reportedReason);
        }
    }
}

TEST_F(SessionTest, OnlyACallReleasedBeforeItConnectedLeadsToTheNextEndpoint)
{
    Component.AnswersAtOnce = false;
    // No report means the call never connected, so its release dials the second address: 2 dials,
    // and the session is still Connecting. Connected, Pausing and Resuming all count as having
    // been connected: 1 dial, and the release leaves the session Terminated.
    for (const auto& [reached, dialled] :
         std::vector<std::pair<std::optional<LinphoneCallCode>, std::size_t>>{{std::nullopt, 2},
                                                                              {LinphoneCallCode::Connected, 1},
                                                                              {LinphoneCallCode::Pausing, 1},
                                                                              {LinphoneCallCode::Resuming, 1}}) {
        Component.Dialled.clear();
        const auto session = Call({"sip:a@one", "sip:a@two"});
        if (reached)
            Component.Report(*reached);
        Component.Finish();
        Time.Advance(1s);

        EXPECT_EQ(Component.Dialled.size(), dialled);
        EXPECT_EQ(session->State(), reached ? SipSessionState::Terminated : SipSessionState::Connecting);
        // In the first row the second endpoint is still being called; this releases it before the
        // next row begins.
        Component.Finish();
        Time.Advance(1s);
    }
}

TEST_F(SessionTest, TheComponentsReportsCountOnlyWhileTheSessionFollowsItsCall)
{
    const auto unconnected = Get<LinphoneSipSession>();
    // The signal is emitted by hand and carries the session's own pointer, so it is not a wrong
    // address that makes the session ignore it.
    Q_EMIT Component.CallStatusChanged({LinphoneCallCode::Connected, "Too early", unconnected.get()});
    const auto ended = Call();
    Component.Finish();
    Time.Advance(1s);
    ASSERT_EQ(ended->State(), SipSessionState::Terminated);
    Q_EMIT Component.CallStatusChanged({LinphoneCallCode::Connected, "Too late", ended.get()});
    Time.Advance(1s);

    EXPECT_EQ(unconnected->State(), SipSessionState::None);
    EXPECT_EQ(ended->State(), SipSessionState::Terminated);
    EXPECT_FALSE(Log.Contains("Too early") || Log.Contains("Too late"));
}

TEST_F(SessionTest, EachMuteControlSwitchesItsOwnDeviceAndSaysSo)
{
    using Control = Task<> (ISipSession::*)();
    struct Case
    {
        Control Operation;
        bool IsMicOn;
        bool IsSpeakerOn;
    };
    const auto session = Call();
    ASSERT_TRUE(session->IsMicMuted() && session->IsSpeakerMuted()) << "Nothing is heard before the answer";
    // The rows build on each other and cannot be reordered: from both off, the first toggle turns
    // the microphone on, the second adds the speaker, MuteMic leaves only the speaker on, and so
    // forth. Each row also fixes the device that must not change.
    for (const auto& [operation, isMicOn, isSpeakerOn] :
         std::vector<Case>{{&ISipSession::ToggleMicMute, true, false},
                           {&ISipSession::ToggleSpeakerMute, true, true},
                           {&ISipSession::MuteMic, false, true},
                           {&ISipSession::MuteSpeaker, false, false},
                           {&ISipSession::ForceEnableSpeaker, false, true},
                           {&ISipSession::ForceEnableMic, true, true},
                           {&ISipSession::ToggleSpeakerMute, true, false},
                           {&ISipSession::ForceMuteMic, false, false},
                           {&ISipSession::ForceEnableSpeaker, false, true},
                           {&ISipSession::ForceMuteSpeaker, false, false}}) {
        Await(std::invoke(operation, session));
        EXPECT_EQ(Component.IsMicOn, isMicOn);
        EXPECT_EQ(Component.IsSpeakerOn, isSpeakerOn);
        EXPECT_EQ(session->IsMicMuted(), !isMicOn);
        EXPECT_EQ(session->IsSpeakerMuted(), !isSpeakerOn);
    }
}

TEST_F(SessionTest, StatisticsSummarizeTheSamplesOfACallThatThisSideEnds)
{
    // A call that the far end releases sends no statistics, which is why exactly one report is
    // expected further down.
    Call();
    Component.Finish();
    Time.Advance(1s);
    EXPECT_FALSE(Log.Contains("Sending call statistics"));

    const auto session = Call();
    // The 0 sample is left out of the summary: 40 and 60 give a minimum of 40 and an average of
    // (40 + 60) / 2 = 50, where counting it would give 0 and about 33. Audio is never set, so its
    // minimum stays 0.
    for (const float videoIn : {0.F, 40.F, 60.F}) {
        Component.Bandwidth = {.VideoIn = videoIn};
        Time.Advance(10s);
    }
    EXPECT_TRUE(Await(Sip->PauseCall(Event, session)));
    EXPECT_EQ(session->State(), SipSessionState::Paused);
    EXPECT_TRUE(Await(Sip->ResumeCall(Event, session)));
    EXPECT_TRUE(Await(Sip->HangupCall(Event, session, {})));

    ASSERT_TRUE(Eventually([this] { return Cloud.Api.Count("PUT dings/{id}/connection") == 1; }));
    const auto report = Cloud.Api.LastRequest("PUT dings/{id}/connection");
    for (const auto& [field, value] : {std::pair{"min_bandwith_video_in", "40"},
                                       {"avg_bandwith_video_in", "50"},
                                       {"max_bandwith_video_in", "60"},
                                       {"min_bandwith_audio_in", "0"},
                                       {"answer_click_time", "0"},
                                       {"quality", "4.5"},
                                       {"hang_up_reason", "local"},
                                       {"hang_up_code", "Call ended"}})
        EXPECT_EQ(report.Require(Format("[connection][client_device_metadata][{0}]", field)), value) << field;
}

TEST_F(SessionTest, AControlThatTheCloudRefusesIsLoggedAndKeepsWhatTheCallReached)
{
    Cloud.Api.Always("POST dings/{id}/hang-up", Answer::Error(500));
    Cloud.Api.Always("PUT dings/{id}/connection", Answer::Error(500));
    const std::vector<std::pair<QString, std::function<void(const Session&)>>> controls{
        {"Exception on Hangup",
         [this](const Session& session) { EXPECT_TRUE(Await(Sip->HangupCall(Event, session, {}))); }},
        {"Exception on Hangup", [](const Session& session) { Await(session->Hangup()); }},
        {"Exception on Decline", [](const Session& session) { Await(session->Decline()); }},
        {"Exception on Decline",
         [this](const Session& session) { Await(session->DeclineCall(Event.SipTo, Event.Id)); }},
        {"Exception on Timeout Hangup",
         [this](const Session& session) { Await(session->BackgroundTimeout(Event.SipTo, Event.Id)); }},
    };
    for (const auto& [failure, control] : controls) {
        const auto session = Call();
        SCOPED_TRACE(failure.toStdString());
        // Two controls can share a failure text, so the line is counted before and after; each
        // control must add exactly one.
        const int before = Log.Count("error LinphoneSipSession: " + failure);
        control(session);
        EXPECT_EQ(Log.Count("error LinphoneSipSession: " + failure), before + 1);
        EXPECT_FALSE(Component.IsInCall()) << "The call ends all the same";
        Time.Advance(1s);
    }
    EXPECT_TRUE(Log.Contains("error LinphoneSipSession: Unable to send statistics"));
}

TEST_F(SessionTest, AFinishedSessionCannotTouchANewerCallToTheSameDoorbell)
{
    const auto finished = Call();
    const auto finishedEvent = Event;
    Component.Finish();
    // No time passes between the release and this call, so whatever the first session still had to
    // do falls due while the newer call runs.
    const auto newer = Call();

    // Both sessions share one component, so a control that the finished session passed on would
    // hit the newer call. A CleanUp that went through would show as a reset.
    Await(finished->ForceEnableMic());
    Await(finished->DeclineCall(finishedEvent.SipTo, finishedEvent.Id));
    Await(finished->Hangup());
    Await(finished->CleanUp());
    Time.Advance(1s);

    EXPECT_TRUE(newer->IsActive() && Component.IsInCall());
    EXPECT_FALSE(finished->IsActive() || Component.IsMicOn);
    EXPECT_EQ(Component.Resets, 0);
}

TEST_F(SessionTest, ASingleModeCallEndsWhenTheFarEndHangsUp)
{
    // The event has SipTo alone, so there is no list to move on to, and the release ends the
    // session.
    const auto session = Await(Sip->Connect({.Id = 1, .SipTo = "sip:a@h"}));
    Settle();
    EXPECT_EQ(session->State(), SipSessionState::Connected);

    Component.Finish();
    Time.Advance(1s);

    EXPECT_EQ(session->State(), SipSessionState::Terminated);
}

} // namespace Pevra::Testing
