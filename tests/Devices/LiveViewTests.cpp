/*
 * Tests the wait for a live view: the app asks the cloud for one, has the agent check more often,
 * and waits for an event of the device. A scripted agent stands in for the real one, so a test
 * decides when an event comes and reads from the polling interval whether the app is waiting. Time
 * is frozen once the page is open, which lets the timeout be stepped through. The ways out of the
 * wait are an event, the timeout, a failed request and leaving the page.
 */
#include "DeviceScreenTest.h"
#include "Pevra.App/ViewModels/Settings/DeviceViewModel.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Platform/DialogQueue.h"

namespace Pevra::Testing {
namespace {

constexpr auto Request = "POST porchlets/{id}/vod";

/// An agent that polls for nothing: the test raises its events.
class ScriptedAgent : public IIncomingDingAgent
{
public:
    Task<> Start() override { return Done(); }
    Task<> Stop() override { return Done(); }
    Task<> Handle(quint64) override { return Done(); }
    Task<> AcceptCall() override { return Done(); }
    Task<> DismissCall() override { return Done(); }
    // Keeps the interval instead of acting on it: 1 means that a live view is awaited, 10 that the
    // wait is over.
    void ChangeDingCheckInterval(int interval) override { Interval = interval; }
    Task<std::shared_ptr<ISipSession>> ActiveSipSession() override { return None<std::shared_ptr<ISipSession>>(); }
    Task<std::optional<Ding>> ActiveDing() override { return None<std::optional<Ding>>(); }

    // Handlers write into the shared arguments while the signal is emitted, so the copy returned
    // shows what they decided. It does not follow changes made later.
    DingHandlingEventArgs Raise(qint64 deviceId)
    {
        const auto args = std::make_shared<DingHandlingEventArgs>();
        args->Ding.PorchletId = deviceId;
        Q_EMIT HandlingDing(args);
        return *args;
    }

    int Interval = 10;

private:
    static Task<> Done() { co_return; }
    template <typename T>
    static Task<T> None()
    {
        // The empty braces give a null session or an empty optional, which is how the agent says
        // that there is no call.
        co_return {};
    }
};

class LiveViewTest : public DeviceScreenTest
{
protected:
    LiveViewTest()
    {
        // Has to be registered before the app is launched. Agent has its own initializer and so
        // exists before this body runs.
        Overrides.push_back([this](Bindings& bindings) { bindings.BindInstance<IIncomingDingAgent>(Agent); });
    }

    void StartWaiting()
    {
        OpenFor(DemoDevice::FrontDoor);
        // Frozen only after the page has opened; from here on the timeout moves by Time.Advance
        // alone.
        Time.Freeze();
        ClickInMenu("Live view");
        ASSERT_TRUE(Eventually([&] { return Agent->Interval == 1; }));
    }

    const std::shared_ptr<ScriptedAgent> Agent = std::make_shared<ScriptedAgent>();
};

TEST_F(LiveViewTest, AnyEventEndsTheWaitButOnlyTheDevicesOwnIsTheLiveView)
{
    for (const auto caller : {DemoDevice::FrontDoor, DemoDevice::Backyard}) {
        StartWaiting();
        const auto event = Agent->Raise(caller);
        EXPECT_EQ(event.Ding.OnDemand, caller == DemoDevice::FrontDoor);
        EXPECT_FALSE(event.Handled);
        EXPECT_EQ(Agent->Interval, 10);
        // Goes past the limit of 30 seconds: an event of any device must also have stopped the
        // timer, or the failure would show now.
        Time.Advance(40s);
        EXPECT_FALSE(Shows("did not start"));
    }
}

TEST_F(LiveViewTest, GivesUpAfterThirtySecondsAndCanBeTriedAgain)
{
    StartWaiting();
    Time.Advance(29s);
    EXPECT_TRUE(Sees("Connecting to Front Door"));
    Screenshot("live-view");
    Time.Advance(1s);
    Dismiss("unable to connect");
    EXPECT_EQ(Agent->Interval, 10);
    // Once the wait is given up, an event of the same device is an ordinary one again.
    EXPECT_FALSE(Agent->Raise(DemoDevice::FrontDoor).Ding.OnDemand);
    Screenshot("live-view-failed");

    RefuseOnce(Request);
    Click("Try again");
    Dismiss(Refused);
    EXPECT_FALSE(Shows("has power"));
    EXPECT_EQ(Agent->Interval, 10);
    Click("Try again");
    EXPECT_TRUE(Eventually([&] { return Agent->Interval == 1; }));
}

TEST_F(LiveViewTest, ACloudOutOfReachIsSaidOnceAndForWhatItIs)
{
    // In the first pass the system itself is offline; in the second it is online and the cloud
    // closes the connection once. Both must read the same to the user.
    for (const bool isOnline : {false, true}) {
        OpenFor(DemoDevice::FrontDoor);
        if (isOnline)
            Cloud.Api.Once(Request, Answer::Close());
        else
            Cloud.SetOnline(false);
        ClickInMenu("Live view");
        ASSERT_TRUE(Sees("internet connection"));
        EXPECT_FALSE(Shows("has power"));
        Settle();
        // The page already says it, so no dialog may come on top, not even a late one.
        EXPECT_FALSE(DialogQueue::Current().IsOpen);
        Screenshot("live-view-unreachable");
        Cloud.SetOnline(true);
        Click("Try again");
        EXPECT_TRUE(Eventually([&] { return Agent->Interval == 1; }));
    }
}

TEST_F(LiveViewTest, LeavingEndsTheWaitAndGivesTheMenuBack)
{
    StartWaiting();
    EXPECT_FALSE(ViewModel<DeviceViewModel>()->IsMenuOpen);
    Click("Device settings");
    EXPECT_TRUE(ViewModel<DeviceViewModel>()->IsMenuOpen);
    EXPECT_EQ(Agent->Interval, 10);

    Cloud.Api.Once(Request, Answer::Hang());
    ClickInMenu("Live view");
    // The first request was made by StartWaiting. The second must have reached the cloud before
    // the page is left, so that its answer comes too late.
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count(Request) == 2; }));
    Click("Device settings");
    Cloud.Api.Release();
    // Another round trip to the cloud gives the released answer time to arrive. It must not start
    // a wait for a page that is gone.
    Await(Get<IPevraDeviceService>()->List());
    Time.Advance(40s);
    EXPECT_EQ(Agent->Interval, 10);
    EXPECT_FALSE(Agent->Raise(DemoDevice::FrontDoor).Ding.OnDemand);
}

TEST_F(LiveViewTest, ALowBatteryKeepsItFromStarting)
{
    // The limit lies between 15 and 16: at 15 the dialog comes and no request is sent, at 16 the
    // wait starts as usual.
    InCloud(DemoDevice::FrontDoor).BatteryLife = 15;
    OpenFor(DemoDevice::FrontDoor, "Live view");
    Dismiss("needs a break", "Continue");
    EXPECT_EQ(Cloud.Api.Count(Request), 0);

    InCloud(DemoDevice::FrontDoor).BatteryLife = 16;
    StartWaiting();
}

} // namespace
} // namespace Pevra::Testing
