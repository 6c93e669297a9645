/*
 * Breaks a running call by taking away the network, the doorbell or the cloud's answers, then
 * repairs things and checks that the next press can be answered. TakeAPress is both the way into
 * each outage and the proof of recovery, so a call is in progress whenever a fault begins.
 */
#include "CallSupport/RealCalls.h"
#include "ScreenSupport/ScreenTest.h"

namespace Pevra::Testing {
namespace {

/// The world fails in the middle of a real call, and comes back.
class OutageTest : public ScreenTest
{
protected:
    /// Has the poll find a press, and answers it.
    void TakeAPress()
    {
        Cloud.Run({"press"});
        // Each try moves the test's clock on by a second, so that the poll falls due, and then
        // gives the Answer button up to 300 ms to show. Being on the session page already is
        // enough.
        ASSERT_TRUE(Eventually([this] {
            Time.Advance(1s);
            return Frames()->Root()->CurrentPageType() == Pages::DingSessionPage ||
                   Eventually([] { return Shows("Answer"); }, 300ms);
        }));
        // The picture must be moving before the call is answered, so a press that only opens the
        // page does not pass.
        ASSERT_TRUE(ShowsMovingPicture(*Find("mediaElement")->property("sink").value<VideoSink*>()));
        Click("Answer");
    }
};

TEST_F(OutageTest, TheNextPressIsTakenAfterEverythingWentAway)
{
    StartDoorbell(Cloud);
    LaunchSignedIn();
    TakeAPress();
    Cloud.SetOnline(false);
    Cloud.Get<Sandbox::Doorbell>().Phone.reset();
    // Nothing is clicked here: the application has to leave the dead call by itself.
    ASSERT_TRUE(Reaches(Pages::MainPage));

    Cloud.SetOnline(true);
    // The doorbell's Phone was reset above, so the doorbell is started again once the network is
    // back.
    StartDoorbell(Cloud);
    TakeAPress();
}

TEST_F(OutageTest, TheNextPressIsTakenAfterTheCloudFailedAndAfterItHung)
{
    StartDoorbell(Cloud);
    LaunchSignedIn();
    TakeAPress();
    for (const auto& fault : {Answer::Error(500), Answer::Hang()}) {
        // The fault is in place before the call ends, so requests made while hanging up and in the
        // 30 seconds after meet it.
        Cloud.Api.Always("*", fault);
        Click("Hang up");
        ASSERT_TRUE(Reaches(Pages::HistoryPage));
        Time.Advance(30s);

        // The fault is lifted before held requests are let go, so that what follows their release
        // finds a working cloud. The press taken next also opens the call that the following round
        // breaks.
        Cloud.Api.Restore();
        Cloud.Api.Release();
        TakeAPress();
    }
}

} // namespace
} // namespace Pevra::Testing
