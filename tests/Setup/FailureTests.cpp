#include "Pevra.Contracts/IDeviceNetworkService.h"
#include "Pevra.Contracts/IDeviceSetupService.h"
#include "Pevra.Platform/DialogQueue.h"
#include "WizardTest.h"

namespace Pevra::Testing {

namespace {

constexpr auto ReadConfiguration = "GET gainspan/system/config/network";
constexpr auto WriteConfiguration = "POST gainspan/system/config/network";
constexpr auto NoConnection = "We were not able to establish a connection to your device.";
constexpr auto SomethingWentWrong = "Something went wrong. Let's go back a few steps and try again.";
constexpr auto RejoinHome = "rejoin your home Wi-Fi";

class ListlessDevice : public IDeviceNetworkService, public Owner
{
public:
    Task<std::vector<WirelessNetwork>> Networks() override { throw Exception("No list"); }
    Task<std::optional<Pevra::NetworkConfiguration>> NetworkConfiguration() override
    {
        co_return Pevra::NetworkConfiguration();
    }
    Task<bool> NetworkConfiguration(DeviceConfiguration) override { co_return false; }
};

} // namespace

class FailureTest : public WizardTest
{
protected:
    /// Brings the attempt to where only applying is left.
    void PrepareToApply(const QString& password = Sandbox::NewDevice::WifiPassword)
    {
        LaunchSignedIn();
        Await(Get<IDeviceSetupService>()->BeginSetup(Attempt));
        Cloud.Run({"join-wifi", "doorbell"});
        Attempt->NetworkConfiguration = Await(Get<IDeviceNetworkService>()->NetworkConfiguration());
        Attempt->WirelessNetwork = Await(Get<IDeviceNetworkService>()->Networks()).at(0);
        Attempt->WifiPassword = password;
    }

    /// Leaves the page while the device owes it an answer, then lets the device answer.
    void LeaveDuring(const QString& request)
    {
        ASSERT_TRUE(Eventually([&] { return Cloud.Device.Count(request) > 0; }));
        Open(Pages::DeviceSetupStartPage);
        Cloud.Device.Release();
    }

    void ExpectNothingFollows()
    {
        Time.Advance(5min);
        EXPECT_EQ(Frames()->Current()->CurrentPageType(), Pages::DeviceSetupStartPage);
        EXPECT_FALSE(DialogQueue::Current().IsOpen);
    }
};

TEST_F(FailureTest, AWrongPasswordLeadsThroughTroubleshootingToASecondPassThatWorks)
{
    PrepareToApply("wrong");
    OpenWizardAt(Pages::ApplyNetworkSettingsPage);
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("GET setups/{id}") > 0; }));
    Screenshot("Applying");
    ASSERT_TRUE(SeesInTime(SomethingWentWrong));
    EXPECT_EQ(Cloud.Api.Count("GET setups/{id}"), 60);
    Click("Continue");

    Click("Left flashing");
    Click("Top flashing");
    EXPECT_TRUE(Sees("The Wi-Fi password was wrong."));
    EXPECT_FALSE(Shows("could not join"));
    Screenshot("Troubleshooting");
    Click("Get help");
    EXPECT_EQ(Launched.All, QList{QUrl(Cloud.Support.Origin())});
    EXPECT_TRUE(Eventually([&] { return Cloud.Api.Count("PUT setups/{id}/retry") == 1; }));
    Click("Spinning");

    ASSERT_TRUE(Eventually([&] { return Attempt->Descriptor->MetadataFirstTime == "0"; }));
    Click("The light is spinning");
    Click("Open Wi-Fi settings");
    ASSERT_TRUE(Reaches(Pages::NetworkSetupPage));
    // The device kept the reason why the first pass failed.
    EXPECT_TRUE(Sees(QString("could not join \"") + Sandbox::NetworkManager::HomeNetwork +
                     "\": it says the Wi-Fi password was wrong"));
    Screenshot("SecondPass");
    Click(Sandbox::NetworkManager::HomeNetwork);
    Type("Wi-Fi password", Sandbox::NewDevice::WifiPassword);
    Press(Qt::Key_Return);
    EXPECT_TRUE(Reaches(Pages::SetupAddUserPage));
    EXPECT_EQ(Attempt->Attempts, 2);
}

TEST_F(FailureTest, ApplyingOutlastsAnUnconfirmedDeviceButNotARefusingCloud)
{
    PrepareToApply();
    Cloud.Device.Always("*", Answer::Text("", 400));
    Cloud.Api.Always("POST setups/{id}/complete", Answer::Error(503));
    OpenWizardAt(Pages::ApplyNetworkSettingsPage);

    ASSERT_TRUE(SeesInTime(SomethingWentWrong));
    EXPECT_EQ(Cloud.Device.Count(WriteConfiguration), 60);
    EXPECT_TRUE(Log.Contains("apparently not applied to device"));
    EXPECT_EQ(Cloud.Api.Count("POST setups/{id}/complete"), 60);
    EXPECT_EQ(Cloud.Api.Count("GET setups/{id}"), 0);
    Click("Cancel");
    EXPECT_TRUE(Reaches(Pages::HistoryPage));
}

TEST_F(FailureTest, LeavingWhileApplyingStillTellsTheCloudButEndsAtTheFirstFailedTry)
{
    PrepareToApply("wrong");
    Cloud.Device.Once(WriteConfiguration, Answer::Hang());
    OpenWizardAt(Pages::ApplyNetworkSettingsPage);
    LeaveDuring(WriteConfiguration);

    ASSERT_TRUE(Eventually([&] { return Attempt->Status == "completed"; }));
    ExpectNothingFollows();
    EXPECT_EQ(Cloud.Api.Count("GET setups/{id}"), 1);
}

TEST_F(FailureTest, LeavingWhileReadingTheDeviceNeitherNavigatesNorShowsADialog)
{
    Cloud.Run({"join-wifi", "doorbell"});
    Cloud.Device.Once(ReadConfiguration, Answer::Hang());
    OpenWizardAt(Pages::SetupProgressPage);
    Screenshot("Reading");
    LeaveDuring(ReadConfiguration);

    ASSERT_TRUE(Eventually([&] { return Log.Contains("Deserialization successful"); }));
    ExpectNothingFollows();
    EXPECT_EQ(Cloud.Device.Count(), 1);
}

TEST_F(FailureTest, AChimeThatAnswersRubbishIsResetAndFoundOnTheSecondPass)
{
    Attempt->SetupType = SetupType::Chime;
    Cloud.Run({"join-wifi", "chime"});
    Cloud.Device.Always("*", Answer::Text("rubbish"));
    OpenWizardAt(Pages::SetupProgressPage);
    const auto began = Time.Elapsed();

    ASSERT_TRUE(SeesInTime(NoConnection));
    EXPECT_GE(Time.Elapsed() - began, 100s);
    EXPECT_EQ(Cloud.Device.Count(), 10);
    Screenshot("ReadingFailed");
    Click("Start Over");
    ASSERT_TRUE(Reaches(Pages::ChimeSetupResetPage));
    Screenshot("ChimeReset");

    Cloud.Device.Restore();
    Click("Continue");
    ASSERT_TRUE(Sees(NewDevice.OwnNetwork()));
    Click("Continue");
    EXPECT_TRUE(Sees("Garden Cabin"));
}

TEST_F(FailureTest, LeavingOnTheDevicesWiFiSaysToRejoinAndKeepsTheDevicesInView)
{
    NewDevice.AccessPoints.clear();
    LaunchSignedIn();
    ASSERT_TRUE(Sees("Learn more"));
    Cloud.Run({"join-wifi", "doorbell"});
    OpenWizardAt(Pages::SetupProgressPage);

    ASSERT_TRUE(Sees("We were unable to obtain a list of networks from your device"));
    EXPECT_EQ(Cloud.Device.Count("GET gainspan/system/prov/ap_list"), 10);
    Click("Try Again");
    Click("Cancel set-up");
    ASSERT_TRUE(Reaches(Pages::HistoryPage));
    ASSERT_TRUE(Sees(RejoinHome));
    Click("OK");
    for (const auto* text : {"You are offline", "Front Door", "Add device", "Learn more", "Missed call"})
        EXPECT_TRUE(Sees(text)) << text;
    Screenshot("activity-offline-known");
    Click("Refresh");
    EXPECT_TRUE(Sees("Front Door"));

    Cloud.Run({"join-wifi", "home"});
    EXPECT_TRUE(SeesNo("You are offline"));
    EXPECT_TRUE(Sees("Front Door"));
}

TEST_F(FailureTest, HoweverTheWizardIsLeftOnTheDevicesWiFiTheAdviceToRejoinHomeStaysUntilTheComputerHas)
{
    const struct
    {
        const char* Way;
        PageType From;
        std::function<void()> Leave;
    } ways[]{{"Cancel set-up", Pages::SetupProgressPage,
              [this] {
                  ASSERT_TRUE(Sees("We were unable to obtain a list of networks from your device"));
                  Click("Try Again");
                  Click("Cancel set-up");
              }},
             {"the side menu", Pages::WifiInstructionPage, [] { Click("Activity"); }}};
    NewDevice.AccessPoints.clear();
    for (const auto& [way, from, leave] : ways) {
        SCOPED_TRACE(way);
        LaunchSignedIn();
        Resize({1280, 800});
        ASSERT_TRUE(Sees("Learn more"));
        Cloud.Run({"join-wifi", "doorbell"});
        OpenWizardAt(from);
        leave();
        ASSERT_TRUE(Reaches(Pages::HistoryPage));
        ASSERT_TRUE(Sees(RejoinHome));
        Screenshot(QString("left-by-") + way);

        Cloud.Run({"join-wifi", "home"});
        EXPECT_TRUE(SeesNo(RejoinHome));
        EXPECT_TRUE(SeesNo("You are offline"));
        EXPECT_TRUE(Shows("Front Door"));
        Quit();
    }
}

TEST_F(FailureTest, AListThatWasNeverReadEndsInTheFailureDialog)
{
    Overrides.emplace_back([](Bindings& bindings) { bindings.Bind<IDeviceNetworkService, ListlessDevice>(); });
    OpenWizardAt(Pages::SetupProgressPage);

    EXPECT_TRUE(SeesInTime(NoConnection));
    EXPECT_EQ(Log.Count("Error attempting to read wireless network list"), 10);
}

TEST_F(FailureTest, ARecordThatCannotBeOpenedIsSaidAndCanBeTriedAgain)
{
    for (const auto page : {Pages::SetupStepOnePage, Pages::ChimeSetupPulsePage}) {
        const bool isChime = page == Pages::ChimeSetupPulsePage;
        Attempt->SetupType = isChime ? SetupType::Chime : SetupType::MountoCam;
        Attempt->Descriptor.reset();
        Cloud.Api.Once("POST setups", isChime ? Answer::Ok({{"id", 1}}) : Answer::Close());
        OpenWizardAt(page);

        ASSERT_TRUE(Sees("We could not reach Pevra"));
        Screenshot(page.ToString() + "Offline");
        Click("Try again");
        EXPECT_TRUE(Eventually([&] { return Attempt->Descriptor && !Shows("We could not reach Pevra"); }));
    }
}

} // namespace Pevra::Testing
