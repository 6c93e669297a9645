/*
 * Clicks through the partner pages and the panel offered during a call, against a sandbox cloud
 * whose answers a test scripts beforehand. A test goes from OpenPartners to OpenConsent and
 * AnswerConsent, or launches signed in and then uses OpenCallPanel, which needs the app to be
 * running. Results are checked on both sides: what the app shows, and the partner records and
 * request counts in the sandbox. Tests that need a linked partner without the consent write it
 * into those records before launching.
 */
#include "CallSupport/ScriptedLinphone.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Platform/WebAuthenticationBroker.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Events/Events.h"
#include "sandbox/Partners/Partners.h"

#include <QTest>

namespace Pevra::Testing {
namespace {

using namespace Sandbox::DemoDevice;
using Sandbox::Partners;

constexpr auto Authorization = "POST pevra_plus/partners/{id}/authorization";
constexpr auto Integration = "POST pevra_plus/devices/{device}/partners/{id}/integration";

class PartnerPagesTest : public ScreenTest
{
protected:
    PartnerPagesTest()
    {
        Cloud.Get<Sandbox::Events>().Endpoints = {{"sip:bell@door.example:15063"}};
        Overrides.push_back(Component->Binding());
    }

    void OpenPartners()
    {
        LaunchSignedIn();
        Click("Pevra Plus");
    }

    void OpenConsent()
    {
        Click("Add a partner");
        Screenshot("partner-add");
        Click("Harbor Alarm");
        Screenshot("partner-slides");
        Click("Continue");
        Click("Continue");
    }

    /// The page's two buttons lie along its lower edge: "Deny" at the left, "Allow" at the right.
    void AnswerConsent(bool allows)
    {
        const QPointer web = Find("WebView");
        ASSERT_TRUE(Eventually([&] { return web->property("title") == "Harbor Alarm"; }));
        Screenshot("partner-consent");
        // One click may come too early for the page to react, so it is repeated until the consent
        // closes, with up to a second's wait after each. In a view 400 wide and 600 high, Allow is
        // clicked at (300, 560) and Deny at (100, 560).
        ASSERT_TRUE(Eventually([&] {
            if (!WebAuthenticationBroker::Current().IsOpen)
                return true;
            const auto button = web->mapToScene({web->width() * (allows ? 0.75 : 0.25), web->height() - 40});
            QTest::mouseClick(Window(), Qt::LeftButton, {}, button.toPoint());
            return Eventually([] { return !WebAuthenticationBroker::Current().IsOpen; }, 1s);
        }));
    }

    void OpenCallPanel()
    {
        Spawn(Get<IIncomingDingAgent>()->Handle(Cloud.Get<Sandbox::Events>().Raise(Sandbox::EventKind::Press).Id));
        Click("Answer");
        Click("Partners");
        Click("Harbor Alarm");
    }

    static bool IsOn(const QString& name) { return Find(name)->property("checked").toBool(); }

    std::shared_ptr<ScriptedLinphone> Component = std::make_shared<ScriptedLinphone>();
    // References into the sandbox's own state: what a test writes here before launching is what
    // the app will find, and the app's changes show up here. Standing is taken from Services and
    // so has to be declared after it.
    Partners& Services = Cloud.Get<Partners>();
    Partners::Standing& Standing = Services.Of(Demo);
};

TEST_F(PartnerPagesTest, ConsentLinkADeviceTakeACallAndLockTheDoors)
{
    OpenPartners();
    Screenshot("partner-empty");
    OpenConsent();
    AnswerConsent(true);
    ASSERT_TRUE(Sees("Harbor Alarm is linked"));
    EXPECT_EQ(Services.Site.Count("GET done"), 0);
    Screenshot("partner-success");
    Click("Partner settings");
    Screenshot("partner-settings");
    Click("Linked devices");
    Screenshot("partner-devices");
    // With the clock stopped, no delay can run out by itself, so leaving with Done has to be
    // enough to send the link.
    Time.Freeze();
    Click("Front Door");
    Click("Done");
    EXPECT_TRUE(Eventually([&] { return Standing.Linked[Partners::Alarm] == std::set{FrontDoor}; }));

    Time.SetSpeed(1);
    OpenCallPanel();
    EXPECT_TRUE(Sees("Unlocked"));
    Click("Lock");
    EXPECT_TRUE(Sees("Locked"));
    Screenshot("partner-call");
    EXPECT_EQ(Standing.SwitchedOn, std::set<QString>{"lock"});
    Secrets << "c0de-7f3a";
}

TEST_F(PartnerPagesTest, OnceLinkedTheActivityLeadsNoWayBackIntoTheLinking)
{
    OpenPartners();
    OpenConsent();
    AnswerConsent(true);
    ASSERT_TRUE(Sees("Harbor Alarm is linked"));
    Click("Go to activity");
    ASSERT_TRUE(Reaches(Pages::HistoryPage));
    Settle();
    Screenshot("activity-after-linking");
    EXPECT_TRUE(FindAll("Back").empty());
    // Alt+Left is the keyboard's way back and has to lead nowhere, just as there is no button for
    // it.
    Press(Qt::Key_Left, Qt::AltModifier);
    Settle();
    EXPECT_TRUE(Reaches(Pages::HistoryPage));
    EXPECT_FALSE(Shows("Harbor Alarm is linked"));
    Secrets << "c0de-7f3a";
}

TEST_F(PartnerPagesTest, ADeniedClosedBrokenOrRefusedConsentLinksNothing)
{
    OpenPartners();
    OpenConsent();
    AnswerConsent(false);
    Click("Try again");
    Click("Close");
    Screenshot("partner-not-linked");
    Services.Site.Always("GET consent", Answer::Error(503));
    Click("Try again");
    EXPECT_TRUE(Sees("Problem connecting to Harbor Alarm authentication service."));
    Click("OK");
    // Denying, closing and an unavailable page have ended before the cloud was asked, so the
    // refusal scripted next meets the first authorization.
    EXPECT_EQ(Cloud.Api.Count(Authorization), 0);

    Services.Site.Restore();
    Cloud.Api.Once(Authorization, Answer::Error(422, "Not accepted"));
    Click("Try again");
    AnswerConsent(true);
    EXPECT_TRUE(Sees("Not accepted"));
    Click("Close");
    EXPECT_TRUE(Sees("This partner has not been linked."));
    Click("Cancel");
    EXPECT_TRUE(Reaches(Pages::PevraPlusAddPartnerPage));
}

TEST_F(PartnerPagesTest, AnAppPartnerOpensItsStoreAndIsRemovedOnlyWhenTheCloudAgrees)
{
    OpenPartners();
    Click("Add a partner");
    Click("Porchglow");
    Click("Partner settings");
    EXPECT_EQ(Launched.All, QList{QUrl(Services.Store)});

    // Once spends the failure on the first removal. The second one gets the sandbox's normal
    // answer, and the list may be empty only after that.
    Cloud.Api.Once("DELETE pevra_plus/partners/{id}/authorization", Answer::Error(500, "Try later"));
    Click("Remove partner");
    Click("OK");
    Click("Close");
    Click("Remove partner");
    Click("OK");
    EXPECT_TRUE(Sees("No partners yet"));
}

TEST_F(PartnerPagesTest, ARefusedSwitchReturnsAndAFailedReloadKeepsThePartner)
{
    // Indexing inserts an empty set, which makes the partner linked with no device.
    Standing.Linked[Partners::Alarm];
    OpenPartners();
    Screenshot("partner-list");
    Click("Harbor Alarm");
    Click("Linked devices");
    // Both switches are flicked while time stands still. The one scripted failure refuses Front
    // Door, Backyard goes through, and the reload keeps failing, so the switches must come out
    // right without a fresh list.
    Time.Freeze();
    Cloud.Api.Once(Integration, Answer::Error(500, "Try later"));
    Cloud.Api.Always("GET pevra_plus/partners", Answer::Error(500));
    Click("Front Door");
    Click("Backyard");
    EXPECT_FALSE(Shows("Noor's Porch") || Shows("Hallway"));
    Time.Advance(1s);
    Click("Close");
    ASSERT_TRUE(Eventually([&] { return Log.Contains("Exception in Get Pevra plus partner api call"); }));
    EXPECT_TRUE(!IsOn("Front Door") && IsOn("Backyard"));

    Click("Side Gate");
    Time.Advance(5s);
    EXPECT_TRUE(Eventually([&] { return Standing.Linked[Partners::Alarm] == std::set{SideGate, Backyard}; }));
    // Front Door's refused request, Backyard's and Side Gate's make three; nothing was sent again.
    EXPECT_EQ(Cloud.Api.Count(Integration), 3);
}

TEST_F(PartnerPagesTest, InsideADevicePageTheSwitchIsThatDevices)
{
    Standing.Linked[Partners::Alarm];
    LaunchSignedIn();
    // Until its tile is there, only its events bear the device's name.
    ASSERT_TRUE(Sees("(owner)"));
    Click("Side Gate");
    ASSERT_TRUE(Reaches(Pages::DevicePage));
    Click("Pevra Plus");
    Click("Harbor Alarm");
    Click("Offer this partner during calls");
    EXPECT_TRUE(Eventually([&] { return Standing.Linked[Partners::Alarm] == std::set{SideGate}; }));
}

TEST_F(PartnerPagesTest, AStateThatCannotBeReadKeepsWhatWasLastKnown)
{
    Standing.Linked[Partners::Alarm] = {FrontDoor};
    LaunchSignedIn();
    OpenCallPanel();
    Click("Turn On");
    ASSERT_TRUE(SeesNo("Turn On"));

    // A failed action has the states read again: the system's, the lights', which fails, and then the locks'.
    Cloud.Api.Always("GET pevra_plus/adt_pulse/light", Answer::Error(502));
    Cloud.Api.Once("POST pevra_plus/adt_pulse/system", Answer::Error(502));
    Click("Arm");
    // The locks are read after the lights, so their third read shows that the failing read of the
    // lights is over. Checked earlier, the absent texts would prove nothing.
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("GET pevra_plus/adt_pulse/lock") == 3; }));
    EXPECT_TRUE(SeesNo("Turn On"));
    EXPECT_TRUE(SeesNo("Not reachable"));
}

TEST_F(PartnerPagesTest, APartnerThatFailsOrHangsLeavesTheCallAlone)
{
    Standing.Linked[Partners::Alarm] = {FrontDoor};
    LaunchSignedIn();
    OpenCallPanel();
    Cloud.Api.Once("POST pevra_plus/adt_pulse/system", Answer::Error(502));
    Click("Arm");
    EXPECT_TRUE(Sees("That did not work"));
    EXPECT_TRUE(Sees("Disarmed"));

    Cloud.Api.Always("POST pevra_plus/adt_pulse/{subject}", Answer::Hang());
    Click("Turn On");
    // The request has to be under way before the clock jumps, or the six seconds would pass with
    // nothing hanging.
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("POST pevra_plus/adt_pulse/light") > 0; }));
    Time.Advance(6s);
    EXPECT_TRUE(Component->IsInCall());
    Click("Hang up");
    EXPECT_TRUE(Reaches(Pages::MainPage));
    // The {subject} pattern counts both kinds: one refused for the system and one left hanging for
    // the light, neither repeated.
    EXPECT_EQ(Cloud.Api.Count("POST pevra_plus/adt_pulse/{subject}"), 2);
}

} // namespace
} // namespace Pevra::Testing
