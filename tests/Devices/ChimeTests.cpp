/*
 * Drives the settings and link pages of a chime and compares what the user sees with what the
 * simulated cloud has stored. Edits on the settings page are collected and sent at a 5s tick or
 * when the page is left, so those tests freeze the clock and advance it themselves. The link pages
 * send their changes on Save or Continue. Answers that are held back or refused once show what
 * happens to edits in between, and request counts show that nothing is sent twice.
 */
#include "DeviceScreenTest.h"
#include "Pevra.App/ViewModels/Settings/ChimeSettingsViewModel.h"
#include "Pevra.Models/SetupAttempt.h"
#include "sandbox/Devices/Chimes.h"

namespace Pevra::Testing {
namespace {

using testing::ElementsAre;

constexpr auto Update = "PUT chimes/{id}";
constexpr auto Link = "POST chimes/{id}/porchlets/{porchlet}/chime_porchlet_link";
constexpr auto UpdateLink = "PUT chimes/{id}/porchlets/{porchlet}/chime_porchlet_link";
constexpr auto Calls = "Sound for calls";
constexpr auto Motion = "Sound for motion";

class ChimeTest : public DeviceScreenTest
{
protected:
    // The clock stops once the page is open, so an edit stays unsent until the test advances the
    // time or leaves the page.
    void OpenSettings()
    {
        OpenFor(DemoDevice::Hallway, Pages::ChimeSettingsPage);
        Time.Freeze();
        Find(Motion);
    }

    /// The cloud's links: "Front Door: calls motion".
    QStringList Links()
    {
        QStringList links;
        for (const auto& link : Cloud.Get<Sandbox::Chimes>().Links) {
            // A link with both alerts off is still listed, as "Front Door:", which sets it apart
            // from a link that does not exist.
            links << InCloud(link.PorchletId).Description + ':' + (link.CallAlerts ? " calls" : "") +
                         (link.MotionAlerts ? " motion" : "");
        }
        return links;
    }

    // A reference into the cloud's own data, so it shows what has been saved and not what the page
    // displays.
    Sandbox::Device& Chime = InCloud(DemoDevice::Hallway);
};

TEST_F(ChimeTest, EditsAreSentTogetherAtTheNextTickAndOnLeaving)
{
    OpenSettings();
    Screenshot("chime");
    Type("Name", "Kitchen");
    // One key press changes the volume by one: two steps up from 6 give the 8 expected below, and
    // three steps down in the sound test give 3.
    Slide("Volume", 2);
    EXPECT_EQ(Cloud.Api.Count(Update), 0);
    Time.Advance(5s);
    ASSERT_TRUE(Eventually([&] { return Device->Settings.Volume == 8; }));
    EXPECT_EQ(Chime.Description, "Kitchen");
    EXPECT_EQ(Cloud.Api.Count(Update), 1);

    // Set past the slider's end through the view model; the cloud must receive the upper limit,
    // 10. The blank name typed next must not replace "Kitchen".
    ViewModel<ChimeSettingsViewModel>()->Volume = 11.4;
    Type("Name", " ");
    Click(Motion);
    // Leaves the page while the clock stands still, so it is the leaving that sends these edits
    // and not a tick.
    Click("Location");
    EXPECT_TRUE(Eventually([&] { return Links() == QStringList{"Front Door: calls motion"}; }));
    EXPECT_EQ(Chime.Settings["volume"], 10);
    EXPECT_EQ(Chime.Description, "Kitchen");
}

// The shared device takes the new name at once, before the cloud has agreed, and must get the old
// one back after the refusal.
TEST_F(ChimeTest, ARefusedNameIsNotKept)
{
    OpenSettings();
    Type("Name", "Kitchen");
    EXPECT_EQ(Device->Description, "Kitchen");
    RefuseOnce(Update);
    Time.Advance(5s);
    Dismiss(Refused);
    EXPECT_EQ(Device->Description, "Hallway Chime");
}

TEST_F(ChimeTest, ANewLinkCanBeSwitchedOffAgainEvenWhileItIsBeingMade)
{
    OpenSettings();
    // Holds back the answer to the link request until Release, so that the second click falls
    // while the link is still being made.
    Cloud.Api.Once(Link, Answer::Hang());
    Click(Calls, 1);
    Time.Advance(5s);
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count(Link) == 1; }));
    Click(Calls, 1);
    Time.Advance(5s);
    Click("Activity");
    Cloud.Api.Release();
    // The new link exists with both alerts off, so the later switch was carried out although the
    // page had been left. A single link request shows that it changed the link instead of making
    // another.
    EXPECT_TRUE(Eventually([&] { return Links() == QStringList{"Front Door: calls", "Side Gate:"}; }));
    EXPECT_EQ(Cloud.Api.Count(Link), 1);
}

TEST_F(ChimeTest, TheTestSoundPlaysAtTheNewVolume)
{
    OpenFor(DemoDevice::Hallway, Pages::ChimeSettingsPage);
    Slide("Volume", -3);
    Click("Play test sound");
    // Once the sound request has arrived, the volume must already be in the cloud, so the edit has
    // to be sent ahead of the sound.
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("POST chimes/{id}/play_sound") == 1; }));
    EXPECT_EQ(Chime.Settings["volume"], 3);
}

TEST_F(ChimeTest, RemovingItDropsWhatWasStillToBeSent)
{
    OpenSettings();
    Click("Remove chime");
    Dismiss("Are you sure", "Cancel");
    // Leaves an edit waiting for the tick. The removal must discard it, since an update would
    // otherwise follow for a chime that is gone.
    Slide("Volume", 1);
    Click("Remove chime");
    Click("Yes");
    ASSERT_TRUE(Reaches(Pages::HistoryPage));
    EXPECT_TRUE(Sees("Front Door"));
    EXPECT_EQ(Cloud.Api.Count("DELETE chimes/{id}"), 1);
    EXPECT_EQ(Cloud.Api.Count(Update), 0);
}

TEST_F(ChimeTest, AChimesListSavesEachLinkOnceAlthoughTheFirstTryFails)
{
    OpenFor(DemoDevice::Hallway, Pages::ChimeLinkedPorchletsPage);
    Click(Calls, 0);
    Click(Motion, 1);
    Click(Motion, 3);
    // The first link request is held back, and the count of 1 shows that the next one waits for
    // its answer. After the refusal a second Save finishes the work, and a link that was made
    // again would appear twice in the exact list below.
    Cloud.Api.Once(Link, Answer::Hang());
    RefuseOnce(Link);
    Click("Save");
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count(Link) == 1; }));
    Cloud.Api.Release();
    Dismiss(Refused);
    Click("Save");
    ASSERT_TRUE(Reaches(Pages::HistoryPage));
    EXPECT_THAT(Links(), ElementsAre("Front Door:", "Side Gate: motion", "Backyard: motion"));
}

TEST_F(ChimeTest, TheWizardTellsOfALinkThatFailsAndGoesOn)
{
    // Without links both clicks need a new one. The refusal meets the first, for the Front Door,
    // and the count of 2 shows that the wizard went on to the second without a retry.
    Cloud.Get<Sandbox::Chimes>().Links.clear();
    LaunchSignedIn();
    const auto attempt = std::make_shared<SetupAttempt>();
    attempt->SetupType = SetupType::Chime;
    attempt->DeviceId = DemoDevice::Hallway;
    Open(Pages::ChimeLinkedPorchletsPage, attempt);
    Click(Calls, 0);
    Click(Calls, 1);
    Screenshot("chime-setup-links");
    RefuseOnce(Link);
    Click("Continue");
    EXPECT_TRUE(Sees("could not be linked to Front Door."));
    Click("OK");
    ASSERT_TRUE(Reaches(Pages::SetupCompletePage));
    EXPECT_THAT(Links(), ElementsAre("Side Gate: calls"));
    EXPECT_EQ(Cloud.Api.Count(Link), 2);
}

TEST_F(ChimeTest, ADeviceLinksTheUsersOwnChimesAndLeavesTheOthersAlone)
{
    const auto& foreign =
        Cloud.Get<Sandbox::Devices>().Add({.OwnerId = Neighbour.Id, .Kind = "chime", .Description = "Noor's Hall"});
    // The neighbour's chime already rings for calls at this device. Choosing motion must add a
    // link for the user's own chime, and the absence of link updates shows that the foreign one
    // was not touched.
    Cloud.Get<Sandbox::Chimes>().Links = {{foreign.Id, DemoDevice::NeighboursPorch, true, false}};
    OpenFor(DemoDevice::NeighboursPorch, "Linked chimes");
    EXPECT_TRUE(Sees("Only " + Neighbour.Email));
    Click(Motion);
    Screenshot("linked-chimes");
    Click("Save");
    ASSERT_TRUE(Reaches(Pages::DeviceHistoryPage));
    EXPECT_THAT(Links(), ElementsAre("Noor's Porch: calls", "Noor's Porch: motion"));
    EXPECT_EQ(Cloud.Api.Count(UpdateLink), 0);
}

TEST_F(ChimeTest, WithoutAChimeTheStoreIsOffered)
{
    // The fixture's Chime refers to this entry, so it is not used after this point.
    Cloud.Get<Sandbox::Devices>().Remove(DemoDevice::Hallway);
    OpenFor(DemoDevice::Backyard, "Linked chimes");
    EXPECT_TRUE(Sees("No chime was found"));
    Screenshot("linked-chimes-empty");
    Click("Get a chime");
    EXPECT_THAT(Launched.All, ElementsAre(QUrl(Cloud.Site.Url("store/products/chime"))));
}

} // namespace
} // namespace Pevra::Testing
