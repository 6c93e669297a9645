/*
 * Runs the application inside the test process against a simulated cloud and push relay, with the
 * task host subscribed to the same push channel, and checks how calls, sleep, sign-in and
 * activations move it from page to page. A call test launches signed in, waits until both
 * listeners are on the channel, freezes the clock and then raises an event, so that a new page or
 * toast can be traced to push. The remaining tests drive activation by link, event id or spoken
 * sentence. Results are read from the frames, the desktop's notifications, the launcher entry, the
 * log and the cloud's request counts.
 */
#include "LauncherEntry.h"
#include "Notifications.h"

#include "CallSupport/ScriptedLinphone.h"
#include "Pevra.App/ViewModels/Main/RecordingViewModel.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Platform/Lifecycle/BackgroundExecutionManager.h"
#include "Pevra.Platform/Lifecycle/SingleInstance.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Power/LoginManager.h"
#include "sandbox/Push/PushRegistrations.h"

namespace Pevra::Testing {
namespace {

using namespace Sandbox;

constexpr auto Poll = "GET dings/active";

/// The application in this process, with the real task host beside it.
class RunningApplicationTest : public ScreenTest
{
protected:
    // Toasts left from earlier are closed first, because ReceiveCall waits for a count of exactly
    // one. The override has to be in place before a test launches the application. Component is a
    // member initializer, so it already exists when this body runs.
    RunningApplicationTest()
    {
        Notifications::CloseAll();
        _instance.ClaimOrHandOver({});
        ReachesBeyondWindow = true;
        Overrides.push_back(Component->Binding());
        Happened.Endpoints = {{"sip:bell@127.0.0.1:5061;transport=tls", 5061}};
    }

    void TearDown() override
    {
        Await(BackgroundExecutionManager::RemoveAccess());
        ScreenTest::TearDown();
    }

    // Looked up afresh by the newest token, so the answer changes once the user signs in again. A
    // test that still needs the old channel must keep a copy, as the logout test does.
    QString Channel() { return Cloud.Get<PushRegistrations>().Channels[Demo.Tokens.last()]; }

    /// The application and the task host.
    bool BothListen()
    {
        // An empty string means that no channel has been registered yet; testing for it first
        // keeps the relay from being asked about a channel without a name.
        return Eventually([this] { return !Channel().isEmpty() && Relay.Subscribers(Channel()) == 2; });
    }

    /// With the clock stopped no poll comes, so that only push can bring a call.
    void LaunchAndStopTheClock()
    {
        LaunchSignedIn();
        ASSERT_TRUE(BothListen());
        // The first poll and the push setup must both be in the log before the clock stops, since
        // a startup step that waits on the clock would stand still afterwards.
        ASSERT_TRUE(
            Eventually([this] { return Log.Contains("dings/active") && Log.Contains("Push Notifications set"); }));
        Time.Freeze();
    }

    /// Lets the clock creep on, for the steps of a call, without ever reaching the next poll.
    bool Soon(const std::function<bool()>& condition)
    {
        // The clock moves 10ms with each check of the condition until _crept reaches 3s, which
        // makes at most 300 steps. After that the condition is still checked, but the clock stays
        // where it is.
        return Eventually([&] {
            if (_crept < 3s)
                Time.Advance(10ms);
            _crept += 10ms;
            return condition();
        });
    }

    /// Presses the doorbell's button and waits for the call and its toast.
    void ReceiveCall()
    {
        // Gives this call its own 3s of creeping time; without the reset a second call in the same
        // test would start with what the first one left.
        _crept = {};
        Happened.Raise(EventKind::Press);
        ASSERT_TRUE(Soon([this] { return Frames()->Root()->CurrentPageType() == Pages::DingSessionPage; }));
        ASSERT_TRUE(Notifications::CountBecomes(1));
    }

    // Starts the activation without waiting for it, so that the test can go on to find and close a
    // dialog that the command opens.
    void Say(const QString& sentence) { Spawn(Application->OnActivated({ActivationKind::VoiceCommand, sentence})); }

    // Follows HistoryEntry without a check, so a recording has to be on show before this is
    // called.
    quint64 RecordingShown() const { return ViewModel<RecordingViewModel>()->HistoryEntry->Model.Id; }

    // Shared with the application through the binding, so the test can ask the very object that
    // handles the call whether it is in one.
    std::shared_ptr<ScriptedLinphone> Component = std::make_shared<ScriptedLinphone>();
    Events& Happened = Cloud.Get<Events>();
    PushRelay& Relay = Cloud.Get<PushRelay>();

private:
    /// Tells the task host that the application runs.
    SingleInstance _instance{Program::Application()};
    Duration _crept{};
};

// The count of polls is taken before the call and compared after it. As the two are equal, the
// call can have come by push alone.
TEST_F(RunningApplicationTest, PushBringsTheCallAtOnceAndItsToastGoesOnAnswer)
{
    LaunchAndStopTheClock();
    const int polls = Cloud.Api.Count(Poll);
    ReceiveCall();
    EXPECT_EQ(Cloud.Api.Count(Poll), polls);

    // A click on an older toast must not put its recording in the call's place.
    Time.SetSpeed(1);
    // The event gets its id from the cloud, and that id as text is the launch argument a toast
    // would carry. The log line shows that the request was turned down, and the Answer button that
    // is still there shows that the call kept its page.
    const auto past = Happened.Add({.DeviceId = DemoDevice::Backyard, .Created = Time.Now()}).Id;
    Await(Application->OnActivated({ActivationKind::Launch, ToText(past)}));
    EXPECT_TRUE(Eventually([&] { return Log.Contains("Cannot load recording - There is an active sip session"); }));
    Click("Answer");
    EXPECT_TRUE(Notifications::CountBecomes(0));
    EXPECT_TRUE(Component->IsInCall());
}

// Declines two calls by two routes: the action on the desktop's toast, which arrives as a signal
// from the task host, and a toast activation handed straight to the application. The log line
// tells the first route from the second.
TEST_F(RunningApplicationTest, TheToastsDismissActionDeclinesTheCall)
{
    LaunchAndStopTheClock();
    ReceiveCall();
    Time.SetSpeed(1);
    Notifications::ChooseDismiss();
    EXPECT_TRUE(Eventually([&] { return !Component->IsInCall(); }));
    EXPECT_TRUE(Log.Contains("** Dismissing call on signal from background task"));
    ASSERT_TRUE(Reaches(Pages::HistoryPage));

    ReceiveCall();
    Await(Application->OnActivated({ActivationKind::ToastNotification, "dismiss"}));
    EXPECT_TRUE(Eventually([&] { return !Component->IsInCall(); }));
}

// The simulated login manager starts before the application, which holds a sleep delay while it
// runs. Giving up that delay is the sign that it has finished preparing for sleep, so the polls
// are counted only after that.
TEST_F(RunningApplicationTest, SleepStopsThePollAndTheNextCallComesAfterwards)
{
    auto& machine = Cloud.Get<LoginManager>();
    machine.Start();
    LaunchAndStopTheClock();
    ASSERT_TRUE(Eventually([&] { return machine.IsSleepDelayed(); }));

    machine.Suspend();
    ASSERT_TRUE(Eventually([&] { return !machine.IsSleepDelayed(); }));
    const int polls = Cloud.Api.Count(Poll);
    // A minute is long enough for polls to fall due. None may be sent while asleep, which the
    // exact count of polls + 1 after the resume confirms.
    Time.Advance(1min);

    machine.Resume();
    ASSERT_TRUE(Eventually([&] { return machine.IsSleepDelayed() && Cloud.Api.Count(Poll) > polls; }));
    // Two listeners subscribe once before the sleep and once after it, 2 + 2 = 4 requests. The
    // subscriber count alone could still be showing the old connections.
    ASSERT_TRUE(Eventually([&] { return Cloud.PushRelay.Count("GET {topic}/json") == 4; }));
    ASSERT_TRUE(BothListen());
    EXPECT_EQ(Cloud.Api.Count(Poll), polls + 1);
    ReceiveCall();
}

// The first channel's address is copied before the logout, because Channel() follows the newest
// token and would name the new channel later on.
TEST_F(RunningApplicationTest, LoggingOutEndsTheChannelAndLoggingInOpensANewOne)
{
    LaunchSignedIn();
    ASSERT_TRUE(BothListen());
    EXPECT_TRUE(Eventually([this] { return Log.Contains("New items: 0"); }));
    EXPECT_FALSE(LauncherEntry::Comment().contains("Unread"));
    const auto first = Channel();

    Await(Get<ISessionService>()->Logout());
    EXPECT_TRUE(Eventually([&] { return Relay.Subscribers(first) == 0; }));

    // Raised while nobody is signed in and with its active period cleared, so it can show up only
    // as an unread item after the next sign-in.
    Happened.Raise(EventKind::Motion).ActiveUntil = {};
    SignIn();
    EXPECT_TRUE(BothListen());
    EXPECT_NE(Channel(), first);
    EXPECT_TRUE(Eventually([] { return LauncherEntry::Comment().endsWith("Unread: 1"); }));
}

// Builds the application by hand and makes the link its first activation, instead of launching it
// and sending the link later. The main page must come up in the root frame, and the link's target
// in the current frame; either of the two plan pages will do.
TEST_F(RunningApplicationTest, ALinkThatStartsTheProcessIsCarriedOutAfterTheStart)
{
    SignIn();
    Application = std::make_unique<App>();
    Await(Application->OnActivated({ActivationKind::Protocol, "pevra://app/myplan"}));
    EXPECT_TRUE(Reaches(Pages::MainPage));
    EXPECT_TRUE(Eventually([&] {
        const auto page = Frames()->Current()->CurrentPageType();
        return page == Pages::BeginSubscriptionPage || page == Pages::CloudRecordingPage;
    }));
}

// An event whose recording is still processing leads to the history page instead. After Quit the
// next launch is a fresh start, while the last activation reaches a running application and has to
// replace the recording already on show.
TEST_F(RunningApplicationTest, ALaunchWithAnEventOpensItsRecordingIfThatIsReady)
{
    ReachesBeyondWindow = false;
    const auto first = Happened.Add({.DeviceId = DemoDevice::FrontDoor, .Created = Time.Now()}).Id;
    const auto second = Happened.Add({.DeviceId = DemoDevice::Backyard, .Created = Time.Now()}).Id;
    const auto unready =
        Happened.Add({.DeviceId = DemoDevice::Backyard, .Created = Time.Now(), .RecordingStatus = "processing"}).Id;
    SignIn();
    Launch(ToText(unready));
    EXPECT_TRUE(Reaches(Pages::HistoryPage));
    Quit();

    Launch(ToText(first));
    EXPECT_EQ(RecordingShown(), first);
    Await(Application->OnActivated({ActivationKind::Launch, ToText(second)}));
    EXPECT_TRUE(Eventually([&] { return RecordingShown() == second; }));
}

TEST_F(RunningApplicationTest, VoiceCommandsFindTheirDeviceOrSayWhyNot)
{
    ReachesBeyondWindow = false;
    auto& devices = Cloud.Get<Devices>();
    // This name is also part of "Front Door", so the sentences about the front door check that the
    // fuller name wins. The Backyard has live view switched off and a recording that is not ready,
    // which gives it a reason to refuse each kind of command.
    devices.Get(DemoDevice::SideGate).Description = "Door";
    devices.Get(DemoDevice::Backyard).Settings["enable_vod"] = false;
    const auto latest = Happened.Add({.DeviceId = DemoDevice::FrontDoor, .Created = Time.Now()}).Id;
    Happened.Add({.DeviceId = DemoDevice::Backyard, .Created = Time.Now(), .RecordingStatus = "processing"});
    LaunchSignedIn();

    Say("Pevra app play the last recording from the front door");
    ASSERT_TRUE(Reaches(Pages::RecordingPage));
    EXPECT_EQ(RecordingShown(), latest);

    Say("Pevra app show my recent activity");
    EXPECT_TRUE(Reaches(Pages::HistoryPage));

    Say("play the backyard");
    EXPECT_TRUE(Sees("No recordings found for Backyard"));
    Click("OK");
    Say("show me the backyard");
    EXPECT_TRUE(Sees("Live view is not available for Backyard"));
    Click("OK");

    // Awaited, unlike the sentences passed to Say, so both commands have ended before the log is
    // read. Together they may log one exception, and neither may leave the history page.
    Await(Application->OnActivated({ActivationKind::VoiceCommand, "show me the moon"}));
    Await(Application->OnActivated({ActivationKind::VoiceCommand, "order a pizza"}));
    EXPECT_EQ(Log.Count("Exception in voice command"), 1);
    EXPECT_TRUE(Reaches(Pages::HistoryPage));

    // The route holds the Front Door's id, so a live view requested from the device named "Door"
    // would not be counted.
    Say("Pevra app show me the Front Door");
    EXPECT_TRUE(
        Eventually([&] { return Cloud.Api.Count(Format("POST porchlets/{0}/vod", DemoDevice::FrontDoor)) == 1; }));
}

} // namespace
} // namespace Pevra::Testing
