/*
 * Opens device pages in the running application and checks that the history, menu, battery
 * display, voice names and installation video suit the device on show. Tests change the device in
 * the simulated cloud and then open its page, which fetches the list anew, or they send a changed
 * copy through the messenger to a page that is already open. View models give the exact values,
 * while the window shows what the user can see and click.
 */
#include "DeviceScreenTest.h"
#include "Pevra.App/ViewModels/Settings/DeviceHistoryViewModel.h"
#include "Pevra.App/ViewModels/Settings/DeviceViewModel.h"
#include "Pevra.App/ViewModels/Settings/InstallationViewModel.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Platform/Voice/VoiceCommandDefinitionManager.h"
#include "sandbox/Events/Events.h"

namespace Pevra::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class DevicePageTest : public DeviceScreenTest
{
protected:
    std::vector<PageType> Menu() const
    {
        // Each link must have its page set, as it is dereferenced here. The order of the menu is
        // kept, and ElementsAre checks it.
        return Map(ViewModel<DeviceViewModel>()->Links, [](const auto& link) { return *link->Page; });
    }

    // Sends a copy, so the test can go on changing its own object without altering what the page
    // has received.
    void Announce(const PevraDevice& device) { Get<Messenger>()->Send(std::make_shared<PevraDevice>(device)); }
};

TEST_F(DevicePageTest, OpensFromTheStripWithTheEventsOfThatDeviceAlone)
{
    LaunchSignedIn();
    ASSERT_TRUE(Sees("Hallway Chime")); // The strip of devices is there, above the events of the same names.
    Click("Backyard");
    ASSERT_TRUE(Reaches(Pages::DeviceHistoryPage));
    EXPECT_TRUE(Sees("47%"));
    const auto history = ViewModel<DeviceHistoryViewModel>()->History;
    // Waits for a full page of events, as the loop below would prove nothing on an empty list.
    ASSERT_TRUE(Eventually([&] { return history->Count() >= HistoryLoader::PageSize; }));
    for (const auto& entry : *history)
        EXPECT_EQ(entry->Model.PorchletId, DemoDevice::Backyard);
    EXPECT_FALSE(ViewModel<DeviceHistoryViewModel>()->DisplayCallsFilter);
    Screenshot("device");

    Cloud.Get<Sandbox::Events>().All.clear();
    OpenFor(DemoDevice::SideGate);
    EXPECT_TRUE(Sees("All quiet so far"));
    EXPECT_TRUE(ViewModel<DeviceHistoryViewModel>()->DisplayCallsFilter);
    Screenshot("device-without-events");

    Resize({360, 640});
    ASSERT_TRUE(SeesNo("Installation videos")); // The menu has slid off its button.
    Click("Open menu");
    EXPECT_TRUE(Sees("Installation videos"));
}

// The menu is checked in full and in order for the Front Door, while for the Side Gate it matters
// that one motion page takes the place of the other. Without the plan and live view, the
// neighbour's device keeps four entries.
TEST_F(DevicePageTest, TheMenuOffersWhatTheDeviceAndItsUserCanDo)
{
    using namespace Pages;
    OpenFor(DemoDevice::FrontDoor);
    EXPECT_THAT(Menu(),
                ElementsAre(MainPage, DeviceHistoryPage, DeviceSettingsPage, MotionSettingsMenuPage, SharedUsersPage,
                            PorchletLinkedChimesPage, PevraPlusWelcomePage, InstallationPage, VideoOnDemandPage));
    OpenFor(DemoDevice::SideGate);
    EXPECT_THAT(Menu(), testing::AllOf(Contains(MotionZones2Page), Not(Contains(MotionSettingsMenuPage))));

    // Works on a copy of the profile, which takes effect when it is handed back to the session.
    // Both this and the cloud's setting must be changed before the page opens and reads them.
    auto profile = *Get<ISessionService>()->Profile();
    profile.PevraPlusEnabled = false;
    Get<ISessionService>()->Profile(profile);
    InCloud(DemoDevice::NeighboursPorch).Settings["enable_vod"] = false;
    OpenFor(DemoDevice::NeighboursPorch);
    EXPECT_THAT(Menu(), ElementsAre(MainPage, DeviceHistoryPage, DeviceSettingsPage, PorchletLinkedChimesPage));
}

TEST_F(DevicePageTest, FollowsTheChangesOfItsOwnDevice)
{
    OpenFor(DemoDevice::FrontDoor, "Device settings");
    const auto page = ViewModel<DeviceViewModel>();
    const struct
    {
        QString Kind;
        bool IsPowered;
        int Charge;
        QString Text, Icon;
    } cases[] = {
        {"doorbell", false, 100, "100%", "Battery9Icon"},
        {"doorbell", false, 6, "6%", "Battery1Icon"},
        {"doorbell", false, 5, "5%", "Battery0Icon"},
        {"doorbell", false, -30, "-30%", "Battery0Icon"},
        {"doorbell", true, 40, "Hardwired ", "ExternalPowerIcon"},
        {"hwb_v1", false, 40, "", ""},
    };
    auto device = *Device;
    for (const auto& [kind, isPowered, charge, text, icon] : cases) {
        device.Kind = kind;
        device.ExternalConnection = isPowered;
        device.BatteryLife = charge;
        Announce(device);
        // Read right after the announcement without waiting, so the page must have handled the
        // message by the time Send returns.
        EXPECT_EQ(page->BatteryPercent.Get(), text);
        EXPECT_EQ(page->BatteryIcon.Get(), icon);
    }
    EXPECT_TRUE(Reaches(Pages::DeviceSettingsPage));

    // With another id the message concerns a different device, and the open page must keep its
    // name.
    device.Id = DemoDevice::Backyard;
    device.Description = "Another";
    Announce(device);
    EXPECT_EQ(page->DeviceName.Get(), "Front Door");
}

TEST_F(DevicePageTest, TeachesTheVoiceCommandsTheNamesOfTheDevices)
{
    const auto isKnown = [] { return !VoiceCommandDefinitionManager::Recognize("Orchard").RulePath.isEmpty(); };
    LaunchSignedIn();
    // Renamed after the launch, so the name cannot have been learned at startup. A bare name is
    // recognized only when it is in the phrase list, which opening a device page has to refresh.
    InCloud(DemoDevice::Backyard).Description = "Orchard";
    EXPECT_FALSE(isKnown());
    OpenFor(DemoDevice::FrontDoor);
    EXPECT_TRUE(Eventually(isKnown));
}

TEST_F(DevicePageTest, ShowsTheInstallationVideoOfTheKind)
{
    const auto video = [this] { return ViewModel<InstallationViewModel>()->InstallVideoUri->path(); };
    // Playing alone is not enough: a picture must have arrived too. Without a surface the answer
    // is false.
    const auto isPlaying = [] {
        const auto* surface = Find("VideoPlayer")->property("surface").value<QObject*>();
        return surface && surface->property("playing").toBool() && surface->property("hasPicture").toBool();
    };
    OpenFor(DemoDevice::Backyard, "Installation videos");
    EXPECT_EQ(video(), "/videos/mounto_cam/installation.mp4");
    EXPECT_FALSE(Shows("Without wires"));
    OpenFor(DemoDevice::SideGate, "Installation videos");
    EXPECT_EQ(video(), "/videos/en/hwb/installation_windows.mp4");
    // A model that this video does not show.
    InCloud(DemoDevice::SideGate).Kind = "hwb_v3";
    OpenFor(DemoDevice::SideGate, "Installation videos");
    EXPECT_EQ(video(), "/videos/video_doorbell/installation_wired.mp4");

    OpenFor(DemoDevice::FrontDoor, "Installation videos");
    EXPECT_EQ(video(), "/videos/video_doorbell/installation_wired.mp4");
    EXPECT_TRUE(SeesNo("Loading"));
    // The page loads the wired video but does not start it by itself; choosing the other one both
    // changes the address and starts it.
    EXPECT_FALSE(isPlaying());
    Screenshot("installation");
    Click("Without wires");
    EXPECT_EQ(video(), "/videos/video_doorbell/installation_battery.mp4");
    EXPECT_TRUE(Eventually(isPlaying));
}

} // namespace
} // namespace Pevra::Testing
