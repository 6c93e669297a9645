/*
 * Drives single pages of the set-up wizard through their visible labels, against a sandboxed
 * cloud, network and device. Most tests put the answers of earlier pages into the shared
 * `Attempt`, jump to a page with `OpenWizardAt`, click and type, and then check the page reached,
 * the fields of `Attempt` or the requests counted by `Cloud.Api`. The same `Attempt` object goes
 * to each page opened that way, so what one step sets is still there for the next. The application
 * answers asynchronously, so a result is mostly awaited with `Reaches`, `Sees` or `Eventually`
 * before other state is read directly.
 */
#include "Pevra.App/ViewModels/Setup/ChimeSetupPulseViewModel.h"
#include "Pevra.App/ViewModels/Setup/NetworkSetupViewModel.h"
#include "Pevra.App/ViewModels/Setup/WifiInstructionViewModel.h"
#include "Pevra.Contracts/IIncomingDingHandler.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Toolkit/Collections.h"
#include "WizardTest.h"
#include "sandbox/Devices/Devices.h"

namespace Pevra::Testing {

using WizardPageTest = WizardTest;

TEST_F(WizardPageTest, OffersOnlyTheKindsThatTheAccountMayHaveAndTakesATypedName)
{
    // Must come before `OpenWizardAt`, whose first call launches the application and signs in.
    Demo.Features["mountocam_setup_enabled"] = false;
    OpenWizardAt(Pages::DeviceSetupStartPage);
    EXPECT_TRUE(Sees("Wired Doorbell"));
    // The wired doorbell was seen first, so the page already shows its choices and the camera is
    // not merely late.
    EXPECT_FALSE(Shows("Mounto Cam"));

    OpenWizardAt(Pages::DeviceNamePage);
    Click("Another name…");
    // A name of blanks must not get past Continue: if it did, the field would be gone when "Shed"
    // is typed.
    Type("Device name", "   ");
    Click("Continue");
    Type("Device name", "Shed");
    Screenshot("CustomName");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Reaches(Pages::DeviceLocationPage));
    EXPECT_EQ(Attempt->Name, "Shed");
}

TEST_F(WizardPageTest, NoCallIsTakenWhileAPageOfTheWizardShows)
{
    LaunchSignedIn();
    // The call passed is the same empty one each time, so a changed answer can only come from what
    // the application is showing.
    const auto takesCalls = [] { return Await(Get<IIncomingDingHandler>()->CanHandle({})); };
    EXPECT_TRUE(takesCalls());
    for (const auto page : {Pages::DeviceSetupStartPage, Pages::DeviceLocationPage, Pages::AdvancedNetworkPage,
                            Pages::RetrySetupPage, Pages::ChimeSetupResetPage}) {
        OpenWizardAt(page);
        EXPECT_FALSE(takesCalls()) << page.Name;
    }
    // The page given is the one being left, so moving on from the completion page ends the wizard
    // at the history page.
    Get<IDeviceSetupWorkflow>()->MoveNext(Pages::SetupCompletePage, Attempt);
    ASSERT_TRUE(Reaches(Pages::HistoryPage));
    EXPECT_TRUE(takesCalls());
    // These two pages have no single step in that direction; the workflow throws instead of
    // navigating somewhere arbitrary.
    EXPECT_THROW(Get<IDeviceSetupWorkflow>()->MoveBack(Pages::DeviceNamePage, Attempt), Exception);
    EXPECT_THROW(Get<IDeviceSetupWorkflow>()->MoveNext(Pages::ChimeSetupPulsePage, Attempt), Exception);
}

TEST_F(WizardPageTest, GoingBackPassesOverWhatWouldOnlyLeadForwardAgain)
{
    const auto goesBackTo = [this](PageType page) {
        Frames()->GoBack();
        return Reaches(page);
    };
    OpenWizardAt(Pages::DeviceSetupStartPage);
    // With a chime present, "It is installed" leads on to the choice of chime type. Going back
    // from there lands on the power kit question, because the page that asks about the
    // installation is passed over.
    for (const char* control :
         {"Wired Doorbell", "Yes, it has one", "It is installed", "Not sure? Watch how to tell", "Mechanical"})
        Click(control);
    EXPECT_TRUE(goesBackTo(Pages::SelectChimeTypePage));
    EXPECT_TRUE(goesBackTo(Pages::SelectHwbPowerKitPage));

    Click("No, it has none");
    // Without a chime there is no type to choose, so the same click now leads straight to the name
    // page, and one step back again skips the installation page.
    Click("It is installed");
    ASSERT_TRUE(Reaches(Pages::DeviceNamePage));
    EXPECT_TRUE(goesBackTo(Pages::SelectHwbPowerKitPage));
    EXPECT_TRUE(goesBackTo(Pages::DeviceSetupStartPage));

    OpenWizardAt(Pages::WifiInstructionPage);
    Cloud.Run({"join-wifi", "doorbell"});
    ASSERT_TRUE(Reaches(Pages::NetworkSetupPage));
    // The device is still joined, so a progress page kept in the history would send the user
    // forward again at once.
    Frames()->GoBack();
    EXPECT_EQ(Frames()->Current()->CurrentPageType(), Pages::WifiInstructionPage);
}

TEST_F(WizardPageTest, RecognisesOnlyTheNetworksOfTheKindBeingSetUp)
{
    // Letter case does not matter ("PEVRA-12"), but sharing the first word is not enough ("Pevra
    // guests"). The name must also suit the kind: "Chime-12" is refused for a camera and
    // "Pevra-12" for a chime, while "ChimeMax-12" is accepted for a chime.
    const struct
    {
        SetupType Kind;
        QString Network;
        bool IsRecognised;
    } cases[] = {
        {SetupType::Doorbell, "PEVRA-12", true},   {SetupType::HWBV_1, "Pevra guests", false},
        {SetupType::MountoCam, "Chime-12", false}, {SetupType::Chime, "ChimeMax-12", true},
        {SetupType::Chime, "Pevra-12", false},     {SetupType::Chime, "{0F8FAD5B-D9CB-469F-A165-70867728950E}", true},
        {SetupType::Doorbell, "", true},
    };
    for (const auto& [kind, network, isRecognised] : cases) {
        SCOPED_TRACE(network.toStdString());
        // Each case starts from the home network, since a recognised network left over from the
        // case before would move the page on at once.
        Network.Join(Sandbox::NetworkManager::HomeNetwork);
        Attempt->SetupType = kind;
        OpenWizardAt(Pages::WifiInstructionPage);
        ASSERT_TRUE(Sees(Sandbox::NetworkManager::HomeNetwork));
        // The user is in the desktop's settings.
        Window()->hide();
        ASSERT_TRUE(Eventually([] { return !Window()->isActive(); }));
        // Fetched before joining, because a recognised network leaves the page and its view model
        // could then no longer be looked up as the current one.
        const auto page = ViewModel<WifiInstructionViewModel>();

        Network.Join(network);

        // A recognised network retires the page, and any other merely appears as the current
        // network. Waiting for either one keeps a negative case from passing before the change has
        // arrived.
        ASSERT_TRUE(Eventually([&] { return page->IsRetired() || page->CurrentNetwork.Get() == network; }));
        EXPECT_EQ(Frames()->Current()->CurrentPageType() == Pages::SetupProgressPage, isRecognised);
        // Only a recognised network brings the hidden window back by itself.
        EXPECT_EQ(Window()->isVisible(), isRecognised);
        Window()->show();
    }
}

// Built on `ScreenTest` and not on the wizard fixture, whose constructor would start the network
// manager and so supply network names.
TEST_F(ScreenTest, OnADesktopThatNamesNoNetworkTheUserSaysWhenTheDeviceIsJoined)
{
    Cloud.Deployment["wifiSettingsCommand"] = {"/no/such/panel"};
    // The changed deployment has to be in place before the application is launched.
    Redeploy();
    LaunchSignedIn();
    Open(Pages::WifiInstructionPage, std::make_shared<SetupAttempt>(SetupAttempt{.SetupType = SetupType::Doorbell}));

    Click("Open Wi-Fi settings");
    EXPECT_TRUE(Sees("The settings did not open."));
    // The user's word is enough here: no network name is available to check it against.
    Click("I have joined it");
    EXPECT_TRUE(Reaches(Pages::SetupProgressPage));
}

TEST_F(WizardPageTest, ShowsTheSignalOfEachNetworkAndTakesWepSettings)
{
    // A lower value means a stronger signal. The four values sit on both sides of the two limits:
    // 55 is still good, 56 and 70 are regular, and 71 is bad.
    Attempt->Networks = Map(std::vector{55, 56, 70, 71}, [](int rssi) {
        return WirelessNetwork{.Ssid = ToText(rssi), .Rssi = rssi, .Security = "wep"};
    });
    OpenWizardAt(Pages::NetworkSetupPage);
    // Takes the second part of the image name between underscores, so only the word for the
    // strength is compared.
    EXPECT_THAT(Map(ViewModel<NetworkSetupViewModel>()->WirelessNetworks,
                    [](const auto& item) { return item->ImagePath->section('_', 1, 1); }),
                testing::ElementsAre("good", "regular", "regular", "bad"));

    Click("56");
    Type("Wi-Fi password", "abcde");
    // The key press goes to the control with the focus. One press down moves each choice to its
    // next entry, seen below as index 2 and "shared".
    for (const char* choice : {"Key index", "Authentication"}) {
        Find(choice)->forceActiveFocus();
        Press(Qt::Key_Down);
    }
    // A trip through the advanced settings must not lose the password and the choices already
    // made.
    Click("Advanced network settings");
    Click("Save");
    Click("Continue");

    EXPECT_EQ(Attempt->WifiPassword, "abcde");
    EXPECT_EQ(Attempt->WepIndex, 2);
    EXPECT_EQ(Attempt->WepMode, "shared");
}

TEST_F(WizardPageTest, InvitesEveryUsableAddressAndStaysUntilAllAre)
{
    constexpr auto Invalid = "This address is not valid";
    Attempt->DeviceId = Sandbox::DemoDevice::Backyard;
    OpenWizardAt(Pages::SetupAddUserPage);
    // A lone row cannot be removed.
    EXPECT_TRUE(FindAll("Remove E-mail").empty());
    Click("Add another person");
    EXPECT_TRUE(Sees(Invalid));
    Type("E-mail", "ann@example.com");
    EXPECT_TRUE(SeesNo(Invalid));
    Click("Add another person");
    Type("E-mail 2", "bob");
    Click("Send invitations");
    // The message alone could show while the sending is still running, so the button must be idle
    // too before the requests are counted. Only Ann's address has been sent by then, as "bob" is
    // refused without a request.
    ASSERT_TRUE(Eventually([&] { return Shows(Invalid) && !Find("Send invitations")->property("busy").toBool(); }));
    Screenshot("Invitations");
    EXPECT_EQ(Cloud.Api.Count("POST invitations"), 1);

    // A bad address that is cleared is no longer wrong, and a row that is not wanted can go.
    Type("E-mail 2", "");
    EXPECT_TRUE(SeesNo(Invalid));
    Type("E-mail 2", "bob@example.com");
    Click("Add another person");
    Type("E-mail 3", "eve");
    Click("Remove E-mail 3");
    EXPECT_TRUE(SeesNo("eve"));
    Click("Send invitations");
    EXPECT_TRUE(Reaches(Pages::SetupCompletePage));
    // One request from the first sending and two from the second, when two usable rows were left.
    // The removed row adds none.
    EXPECT_EQ(Cloud.Api.Count("POST invitations"), 3);

    // Nothing is clicked for this device: the page moves on by itself.
    Attempt->DeviceId = Sandbox::DemoDevice::NeighboursPorch;
    OpenWizardAt(Pages::SetupAddUserPage);
    EXPECT_TRUE(Reaches(Pages::SetupCompletePage));
}

TEST_F(WizardPageTest, EveryoneIsInvitedAlthoughThePageIsLeftMeanwhile)
{
    Attempt->DeviceId = Sandbox::DemoDevice::Backyard;
    OpenWizardAt(Pages::SetupAddUserPage);
    Type("E-mail", "ann@example.com");
    Click("Add another person");
    Type("E-mail 2", "bob@example.com");
    // The first request is held open, so that the page can be left while the sending is under way.
    Cloud.Api.Once("POST invitations", Answer::Hang());
    Click("Send invitations");
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("POST invitations") == 1; }));

    Open(Pages::DeviceSetupStartPage);
    Cloud.Api.Release();

    EXPECT_TRUE(Eventually([&] { return Cloud.Api.Count("POST invitations") == 2; }));
    // A further round trip gives the finished sending time to navigate, which it must not do now
    // that the user is elsewhere.
    Await(Get<IPevraDeviceService>()->List());
    EXPECT_EQ(Frames()->Current()->CurrentPageType(), Pages::DeviceSetupStartPage);
}

TEST_F(WizardPageTest, TheChimePulsesOnlyWhileItsPageShowsAndAnUnnamedOneIsNamedAfterItsReset)
{
    Attempt->SetupType = SetupType::Chime;
    OpenWizardAt(Pages::WaitPage);
    // Frozen only after the application has started and shown a page. From here on the pulse
    // advances only through `Time.Advance`.
    Time.Freeze();
    OpenWizardAt(Pages::ChimeSetupPulsePage);
    const auto page = ViewModel<ChimeSetupPulseViewModel>();
    Time.Advance(1s);
    EXPECT_TRUE(page->IsDefaultImage);
    Click("No, it is not");
    ASSERT_TRUE(Reaches(Pages::ChimeSetupResetPage));
    // The view model outlives its page in this test, so an image left alone by another second
    // shows that the pulse has stopped.
    Time.Advance(1s);
    EXPECT_TRUE(page->IsDefaultImage);

    // With a name in the attempt there would be no need to stop at the name page after the reset.
    Attempt->Name.clear();
    OpenWizardAt(Pages::ChimeSetupStartPage);
    Click("This Chime has been set up before");
    Click("Continue");
    EXPECT_TRUE(Reaches(Pages::DeviceNamePage));
}

} // namespace Pevra::Testing
