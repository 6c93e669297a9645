/*
 * Tests the live picture behind the zone editor, from the request for a call to its end. One test
 * uses a real call to a simulated doorbell; the others put a scripted phone component in its
 * place, whose state they can read. Where time is frozen, the waiting runs only as far as a test
 * advances the clock.
 */
#include "CallSupport/RealCalls.h"
#include "CallSupport/ScriptedLinphone.h"
#include "MotionTest.h"
#include "Pevra.App/ViewModels/Motion/MotionZones2ViewModel.h"
#include "ZonePage.h"

namespace Pevra::Testing {
namespace {

/// The live view under the drawn zones.
class LiveBackdropTest : public MotionTest
{
protected:
    static constexpr auto Request = "POST porchlets/{id}/vod";

    // The endpoint and the replacement component must be set before the launch for the application
    // to start with them.
    void LaunchScripted()
    {
        Cloud.Get<Sandbox::Events>().Endpoints = {{"sip:bell@door.example:15063"}};
        Overrides.push_back(Component->Binding());
        LaunchWith(DemoDevice::SideGate);
    }

    std::shared_ptr<ScriptedLinphone> Component = std::make_shared<ScriptedLinphone>();
};

TEST_F(LiveBackdropTest, ARealCallShowsUnderTheZonesAndEndsWithThePage)
{
    auto& phone = StartDoorbell(Cloud);
    LaunchWith(DemoDevice::SideGate);
    Open(Pages::MotionZones2Page, Device);
    auto* sink = qobject_cast<VideoSink*>(ViewModel<MotionZones2ViewModel>()->MediaElement.Get());
    // A moving picture is asked for, since a single frame would not show that the stream runs.
    ASSERT_TRUE(ShowsMovingPicture(*sink));
    ASSERT_TRUE(ZonePage::IsReady());
    ZonePage::Click("#add");
    Screenshot("drawn-live");
    EXPECT_TRUE(SeesNo("Connecting"));

    Click("Back");
    EXPECT_TRUE(Eventually([&] { return !phone.IsInCall(); }));
}

TEST_F(LiveBackdropTest, StaysSilentOutlastsTheTimeOutAndEndsWhenThePageAroundItIsLeft)
{
    LaunchScripted();
    Open(Pages::MotionZones2Page, Device);
    // The call must be accepted before the clock moves; otherwise this would test the wait for a
    // call, not the call.
    ASSERT_TRUE(Eventually([this] { return Component->MediaElement && Component->IsAccepted; }));
    // Just past the 30 seconds after which a call that has not come is given up.
    Time.Advance(31s);
    EXPECT_FALSE(Component->IsMicOn || Component->IsSpeakerOn);
    EXPECT_FALSE(Shows("unavailable"));
    EXPECT_TRUE(Component->IsInCall());

    // Navigates the outermost frame, which removes the page around the editor rather than the
    // editor alone.
    Frames()->Root()->Navigate(Pages::WaitPage);
    EXPECT_TRUE(Eventually([this] { return !Component->IsInCall(); }));
}

TEST_F(LiveBackdropTest, ARefusedRequestCanBeRepeatedAndACallThatNeverComesIsGivenUp)
{
    LaunchScripted();
    Time.Freeze();
    Cloud.Api.Once(Request, Answer::Error(500));
    Open(Pages::MotionZones2Page, Device);
    Click("Close");
    Screenshot("drawn-refused");
    // This time the request succeeds, but no call follows it.
    Cloud.Api.Once(Request, Answer::Text("{}"));
    Click("Try again");
    ASSERT_TRUE(ZonePage::IsReady());

    // Taken before the clock moves, so that the growth shows polling for the awaited call.
    const auto idlePolls = Cloud.Api.Count("GET dings/active");
    Time.Advance(1s);
    EXPECT_TRUE(Eventually([&] { return Cloud.Api.Count("GET dings/active") > idlePolls; }));
    Time.Advance(28s);
    EXPECT_FALSE(Shows("unable to connect"));
    // 1 + 28 seconds were not enough; this one completes the 30.
    Time.Advance(1s);
    EXPECT_TRUE(Sees("unable to connect"));
    Click("Close");
    EXPECT_TRUE(Sees("No live picture"));

    ZonePage::Click("#save");
    Click("Continue");
    const auto polls = Cloud.Api.Count("GET dings/active");
    Time.Advance(9s);
    ZonePage::Click("#save");
    Click("Continue");
    // Once the call is given up, polling has to end: nine seconds and another save add no request.
    EXPECT_EQ(Cloud.Api.Count("GET dings/active"), polls);
}

TEST_F(LiveBackdropTest, AnotherDevicesPressOpensTheCallPage)
{
    LaunchScripted();
    Time.Freeze();
    // The editor's own request stays unanswered, so the call that opens the page can only come
    // from the press raised below.
    Cloud.Api.Once(Request, Answer::Hang());
    Open(Pages::MotionZones2Page, Device);
    Await(Get<IIncomingDingAgent>()->Handle(Cloud.Get<Sandbox::Events>().Raise(Sandbox::EventKind::Press).Id));
    EXPECT_TRUE(Reaches(Pages::DingSessionPage));
    EXPECT_TRUE(Sees("Front Door"));
}

} // namespace
} // namespace Pevra::Testing
