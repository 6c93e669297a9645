#include "Pevra.App/ViewModels/Settings/DeviceViewModel.h"
#include "Pevra.App/ViewModels/Setup/ApplyNetworkSettingsViewModel.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Toolkit/Collections.h"
#include "WizardTest.h"
#include "sandbox/Devices/Devices.h"

namespace Pevra::Testing {

class RoadTest;

namespace {

constexpr auto WriteConfiguration = "POST gainspan/system/config/network";

/// A road to a page, and where the title bar's Back leads from there, again and again, until it is not offered.
struct Road
{
    std::string Name;
    std::function<void(RoadTest&)> Walk;
    std::vector<PageType> WayBack;
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.Name;
}

} // namespace

/// Walks to the places that the roads begin from.
class RoadTest : public WizardTest
{
public:
    using WizardTest::Frames;
    using WizardTest::Reaches;
    using WizardTest::SeesInTime;
    using WizardTest::ViewModel;

    void CreateAccount()
    {
        Launch();
        Click("Set up a device");
        for (const auto& [label, text] : {std::pair{"First name", "Ada"},
                                          {"Last name", "Byron"},
                                          {"E-mail", "ada@example.org"},
                                          {"Password", "long enough"}}) {
            Type(label, text);
            Press(Qt::Key_Return);
        }
        ASSERT_TRUE(Reaches(Pages::DeviceSetupStartPage));
        Secrets << "long enough";
    }

    /// Opens the device's page, as its tile does, and an entry of its menu.
    void OpenDeviceMenu(const QString& entry)
    {
        LaunchSignedIn();
        const auto devices = Await(Get<IPevraDeviceService>()->List());
        const auto door = FindFirst(devices, [](const auto& device) { return device->Id == FrontDoor; }).value();
        Frames()->Root()->Navigate(Pages::DevicePage, door);
        ASSERT_TRUE(Reaches(Pages::DeviceHistoryPage));
        // The menu is leftmost; a title beside it may have the same name.
        Find(entry);
        Click(std::ranges::min(FindAll(entry), {}, [](const auto* item) { return item->mapToScene({}).x(); }));
    }

    /// Walks the wizard from step one to the page that asks for the home network's password.
    void AskForPassword()
    {
        OpenWizardAt(Pages::SetupStepOnePage);
        ASSERT_TRUE(Eventually([&] { return Attempt->Descriptor.has_value(); }));
        Click("The light is spinning");
        Click("Open Wi-Fi settings");
        ASSERT_TRUE(Reaches(Pages::NetworkSetupPage));
        Settle();
        Click(Sandbox::NetworkManager::HomeNetwork);
        ASSERT_TRUE(Reaches(Pages::WifiPasswordPage));
    }

    /// Walks on to the page that applies the settings, with this password.
    void ApplyWith(const QString& password)
    {
        AskForPassword();
        if (HasFatalFailure())
            return;
        Type("Wi-Fi password", password);
        Click("Continue");
        ASSERT_TRUE(Reaches(Pages::ApplyNetworkSettingsPage));
        // The device counts the write as it arrives; the page forgets the steps before it once the answer is back.
        // The view model is held, so that the wait does not hang on the page still showing.
        const auto page = ViewModel<ApplyNetworkSettingsViewModel>();
        ASSERT_TRUE(Eventually([&] { return page->PhasesDone >= 1; }));
        EXPECT_EQ(Cloud.Device.Count(WriteConfiguration), 1);
        Settle();
    }

    static constexpr qint64 FrontDoor = Sandbox::DemoDevice::FrontDoor;
};

class GoingBackTest : public RoadTest, public testing::WithParamInterface<Road>
{};

TEST_P(GoingBackTest, LeadsOnlyWhereTheUserCanCarryOn)
{
    const Road& road = GetParam();
    road.Walk(*this);
    if (HasFatalFailure())
        return;
    Screenshot(QString::fromStdString(road.Name));
    for (const PageType page : road.WayBack) {
        Click("Back");
        ASSERT_TRUE(Reaches(page));
    }
    Settle();
    EXPECT_FALSE(Frames()->CanGoBack());
    EXPECT_TRUE(FindAll("Back").empty());
}

// A page that holds pages of its own, as a device's page does, goes back through them first, whichever way.
TEST_P(GoingBackTest, AltLeftAndTheMouseBackButtonLeadWhereBackDoes)
{
    const std::function<void()> waysBack[] = {
        [] { Press(Qt::Key_Left, Qt::AltModifier); },
        [] { Click(Window()->contentItem(), Qt::BackButton); },
    };
    const Road& road = GetParam();
    road.Walk(*this);
    if (HasFatalFailure())
        return;
    for (std::size_t step = 0; step < road.WayBack.size(); ++step) {
        waysBack[step % 2]();
        ASSERT_TRUE(Reaches(road.WayBack[step]));
    }
}

/// A road into a new account's wizard, which fills the window, where Alt+Right and the mouse's forward button go
/// forward again; and where Back leads from there, as far as the page on which going forward must leave the user.
struct WayForward
{
    std::string Name;
    std::function<void(RoadTest&)> Walk;
    std::vector<PageType> WayBack;
};

void PrintTo(const WayForward& road, std::ostream* out)
{
    *out << road.Name;
}

class GoingForwardTest : public RoadTest, public testing::WithParamInterface<WayForward>
{};

TEST_P(GoingForwardTest, NeverReturnsToAPageThatWasPassedOver)
{
    const WayForward& road = GetParam();
    CreateAccount();
    road.Walk(*this);
    if (HasFatalFailure())
        return;
    for (const PageType page : road.WayBack) {
        Click("Back");
        ASSERT_TRUE(Reaches(page));
    }
    const auto writes = Cloud.Device.Count(WriteConfiguration);
    Press(Qt::Key_Right, Qt::AltModifier);
    Click(Window()->contentItem(), Qt::ForwardButton);
    Settle();
    EXPECT_EQ(Frames()->Current()->CurrentPageType().ToString(), road.WayBack.back().ToString());
    EXPECT_EQ(Cloud.Device.Count(WriteConfiguration), writes);
}

INSTANTIATE_TEST_SUITE_P(Roads, GoingForwardTest,
                         testing::Values(WayForward{"PastTakenSettings",
                                                    [](RoadTest& test) { test.ApplyWith("wrong"); },
                                                    {Pages::SetupStepOnePage}},
                                         WayForward{"PastTheNetworkList",
                                                    &RoadTest::AskForPassword,
                                                    {Pages::NetworkSetupPage, Pages::WifiInstructionPage}}),
                         [](const auto& info) { return info.param.Name; });

INSTANTIATE_TEST_SUITE_P(Roads, GoingBackTest,
                         testing::Values(Road{"NewAccount", &RoadTest::CreateAccount, {Pages::HistoryPage}},
                                         Road{"DeviceSettings",
                                              [](RoadTest& test) { test.OpenDeviceMenu("Device settings"); },
                                              {Pages::DeviceHistoryPage, Pages::HistoryPage}},
                                         Road{"SavedLinkedChimes",
                                              [](RoadTest& test) {
                                                  test.OpenDeviceMenu("Linked chimes");
                                                  Click("Save");
                                                  ASSERT_TRUE(test.Reaches(Pages::DeviceHistoryPage));
                                                  EXPECT_TRUE(test.ViewModel<DeviceViewModel>()->Links[1]->IsSelected);
                                              },
                                              {Pages::HistoryPage}},
                                         Road{"ApplyingTakenSettings",
                                              [](RoadTest& test) { test.ApplyWith("wrong"); },
                                              {Pages::SetupStepOnePage, Pages::HistoryPage}},
                                         Road{"DeviceAdded",
                                              [](RoadTest& test) {
                                                  test.ApplyWith(Sandbox::NewDevice::WifiPassword);
                                                  ASSERT_TRUE(test.SeesInTime("Continue without sharing"));
                                                  EXPECT_FALSE(test.Frames()->CanGoBack());
                                                  Click("Continue without sharing");
                                                  ASSERT_TRUE(test.Reaches(Pages::SetupCompletePage));
                                              },
                                              {}}),
                         [](const auto& info) { return info.param.Name; });

} // namespace Pevra::Testing
