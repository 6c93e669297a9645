/*
 * Drives the main page's menu from outside: which links it offers, where they lead, which one is
 * marked, and when it is open. Most tests launch the signed-in home page, click by visible text,
 * and then read the page in the frame or the menu's own model. Anything that shapes the first
 * menu, such as features, devices or a prepared answer, has to be set before the launch. A few
 * tests hand a link to the link service themselves, to reach what no menu entry offers.
 */
#include "HomeTest.h"
#include "Pevra.App/Models/LinkMenuModel.h"
#include "Pevra.App/Models/LinkPageModel.h"
#include "Pevra.App/Models/LinkUriModel.h"
#include "Pevra.App/Navigation/MotionSettingsNavigation.h"
#include "sandbox/Billing/Subscriptions.h"

namespace Pevra::Testing {
namespace {

using testing::ElementsAre;

class MenuTest : public HomeTest
{
protected:
    static std::vector<QString> NamesOf(const auto& links)
    {
        return Map(links, [](const auto& link) { return link->Name.Get(); });
    }

    // Goes past the menu and gives back the running task, so that a test can follow a link of its
    // own making and look at the screen before the task ends.
    Task<> Follow(const std::shared_ptr<LinkModel>& link) { return Get<ILinkModelService>()->Follow({link}, link); }
};

TEST_F(MenuTest, OffersOnlyWhatAppliesToTheAccount)
{
    // Devices with another owner stay, so this tests an account without devices of its own.
    for (const auto* device : Devices.Of(Demo)) {
        if (device->OwnerId == Demo.Id)
            Devices.Remove(device->Id);
    }
    Demo.Features["pevraplus_enabled"] = false;
    LaunchHome();
    EXPECT_THAT(NamesOf(Main()->Links),
                ElementsAre("Activity", "My devices", "Account settings", "Add device", "Store", "Help", "Log out"));
}

TEST_F(MenuTest, ComesWhileTheDevicesAreStillOnTheirWay)
{
    // As an answer that trickles in a byte a second, which never stalls the request.
    Cloud.Api.Always("GET pevra_devices", Answer::Hang());
    // LaunchHome would also wait for the activity to finish loading, which is not certain while
    // the devices hang.
    LaunchSignedIn();
    ASSERT_TRUE(Reaches(Pages::HistoryPage));
    Time.Advance(5s);
    // Well before the request's own time-out for silence.
    ASSERT_TRUE(Eventually([this] { return !Main()->Links.IsEmpty(); }, 10s));
    EXPECT_THAT(NamesOf(Main()->Links), testing::Contains("Log out"));
}

TEST_F(MenuTest, PagesOpenBesideItAndWebLinksOutside)
{
    LaunchHome();
    Click("Account settings");
    EXPECT_TRUE(Reaches(Pages::AccountSettingsPage));
    // A page opened from the menu takes the place of the one before, so there is nothing to go
    // back to.
    EXPECT_FALSE(Frames()->CanGoBack());

    Click("My plan");
    Click("Help");
    // The web links are recorded in the order of the clicks, and the mark stays on the page that
    // still shows.
    EXPECT_THAT(Launched.All, ElementsAre(QUrl(Cloud.Site.Url("account")), QUrl(Cloud.Site.Url("help"))));
    EXPECT_THAT(NamesOf(Filter(Main()->Links, [](const auto& link) { return link->IsSelected.Get(); })),
                ElementsAre("Account settings"));

    Click("Log out");
    Click("Cancel");
    EXPECT_TRUE(Get<ISessionService>()->IsLoggedIn());
    Click("Log out");
    Click("Yes");
    EXPECT_TRUE(Reaches(Pages::WelcomePage));
    EXPECT_FALSE(Get<ISessionService>()->IsLoggedIn());
}

TEST_F(MenuTest, MarksTheLinkOfThePageThatShowsHoweverItWasReached)
{
    // Lists a sub-menu before its items, so an open device gives two names: the sub-menu's and its
    // own.
    const auto marked = [this] {
        std::vector<QString> names;
        for (const auto& link : Main()->Links) {
            if (link->IsSelected)
                names.push_back(link->Name);
            if (const auto menu = std::dynamic_pointer_cast<LinkMenuModel>(link)) {
                for (const auto& item : menu->Items)
                    if (item->IsSelected)
                        names.push_back(item->Name);
            }
        }
        return names;
    };
    LaunchHome();
    // The plan page is reached here without its menu link, which must be marked all the same.
    Click("Learn more");
    ASSERT_TRUE(Reaches(Pages::BeginSubscriptionPage));
    EXPECT_THAT(marked(), ElementsAre("My plan"));
    Screenshot("menu-plan");
    Click("Activity");
    ASSERT_TRUE(Reaches(Pages::HistoryPage));

    Click("Hallway Chime");
    ASSERT_TRUE(Reaches(Pages::ChimeSettingsPage));
    EXPECT_THAT(marked(), ElementsAre("My devices", "Hallway Chime"));
    Screenshot("menu-chime");
    Click("Back");
    ASSERT_TRUE(Reaches(Pages::HistoryPage));
    EXPECT_THAT(marked(), ElementsAre("Activity"));
}

TEST_F(MenuTest, ASignInThatHasExpiredEndsOnTheWelcomePage)
{
    // The sign-in itself succeeds; the first request for the profile is what finds it expired.
    // LaunchHome cannot be used, since it insists on reaching the activity.
    Cloud.Api.Always("GET profile", Answer::Error(401));
    SignIn();
    Launch();
    EXPECT_TRUE(Reaches(Pages::WelcomePage));
}

TEST_F(MenuTest, WithoutASignInTheMainPageLeadsToOne)
{
    LaunchHome();
    // Settings are deleted from the diagnostics while the main page exists, so that page has to
    // notice by itself that the sign-in is gone.
    Await(Application->OnActivated(Activation::FromArguments({"--diagnostics"})));
    Settle();
    Click("Delete all settings and log out");
    Click("Save");
    EXPECT_TRUE(Sees("You are logged out"));
    Screenshot("main-logged-out");
    Click("Log in");
    EXPECT_TRUE(Reaches(Pages::LoginPage));
}

TEST_F(MenuTest, FollowsChangesOfDevicesAndOfTheProfile)
{
    LaunchHome();
    const auto& items = Get<MainNavigation>()->Submenu->Items;
    auto names = NamesOf(items);
    ASSERT_EQ(names.size(), 5u);

    // Takes the second device of the activity and sets the second expected name in the same
    // statement, which holds because both lists have the same order. The new name reaches the menu
    // by the message, not by loading the devices again.
    const auto renamed = Activity()->Devices[1]->Model;
    renamed->Description = names[1] = "Garden gate";
    Get<Messenger>()->Send(renamed);
    Get<Messenger>()->Send(Profile{.Email = "ada@pevra.example", .FirstName = "Ada"});

    EXPECT_EQ(NamesOf(items), names);
    EXPECT_EQ(Main()->Name.Get(), "Ada");
    EXPECT_TRUE(Sees("ada@pevra.example"));
}

TEST_F(MenuTest, AWideWindowRemembersItAndANarrowOneSlidesItIn)
{
    LaunchHome();
    // The border lies between 749 and 750: at 749 the menu starts closed and slides in, at 750 it
    // stands open again as the wide window had it.
    Resize({749, 700});
    EXPECT_FALSE(Main()->IsMenuOpen);
    Click("Open menu");
    Click("My devices");
    EXPECT_TRUE(Main()->IsMenuOpen) << "A sub-menu is no destination";
    Click("Account settings");
    // Unlike the sub-menu, a link to a page closes the menu that had slid in.
    EXPECT_TRUE(SeesNo("Log out"));
    Resize({750, 700});
    EXPECT_TRUE(Main()->IsMenuOpen) << "What a narrow window did is not remembered";

    // Closing it in a wide window is a choice that must survive the restart.
    Click("Close menu");
    Quit();
    LaunchHome();
    EXPECT_FALSE(Main()->IsMenuOpen);
    Screenshot("menu-rail");
    // The sub-menu has no room to unfold in the collapsed menu, so a click on it opens the menu.
    Click("My devices");
    EXPECT_TRUE(Main()->IsMenuOpen);
}

TEST_F(MenuTest, AVideoCollapsesItWithoutChangingThePreference)
{
    LaunchHome();
    // Starts the video from a wide and from a narrow window. Both are then widened to 1280, where
    // the menu would be open but for the video, and leaving the video must open it again.
    for (const int width : {1280, 500}) {
        Resize({width, 700});
        Await(Follow(Get<MotionSettingsNavigation>()->Links.back()));
        ASSERT_TRUE(Reaches(Pages::VideoPage));
        Resize({1280, 700});
        EXPECT_FALSE(Main()->IsMenuOpen);
        Click("Activity");
        EXPECT_TRUE(Main()->IsMenuOpen);
    }
}

TEST_F(MenuTest, ALinkWithAMessageOrWithoutADestinationGoesNowhere)
{
    LaunchHome();
    // The destination is a valid page, so it is the message alone that keeps the link from being
    // followed.
    const auto blocked = PageLink(Pages::AccountSettingsPage, "PevraMenu_Live_View");
    blocked->PopupMessage = "The battery is low";
    // Not awaited yet: the task ends after "Continue" is clicked, and waiting here would keep the
    // click from coming.
    auto following = Follow(blocked);
    EXPECT_TRUE(Sees("The battery is low"));
    Click("Continue");
    Await(std::move(following));
    EXPECT_FALSE(blocked->IsSelected);

    EXPECT_EQ(FailureOf(Follow(std::make_shared<LinkModel>("Lost"))), "Don't know how to follow link: Lost");
    // The first differs from an address that works by its last slash alone, so addresses are
    // matched as a whole.
    for (const QString uri : {"pevra://app/myplan/", "file:///etc/passwd"})
        EXPECT_EQ(FailureOf(Follow(std::make_shared<LinkUriModel>(uri, "Odd"))), "Unable to interpret URI: " + uri);
    EXPECT_EQ(Frames()->Current()->CurrentPageType(), Pages::HistoryPage);
}

TEST_F(MenuTest, ThePlanLinkLeadsToTheOfferOrThePlanAndNeverBackToTheWait)
{
    LaunchHome();
    Click("Learn more");
    EXPECT_TRUE(Reaches(Pages::BeginSubscriptionPage));
    // The page that showed while the subscription was looked up must not remain in the history.
    EXPECT_FALSE(Frames()->CanGoBack());

    // The same link now finds a plan and leads elsewhere; the capitals show that letter case does
    // not matter.
    Cloud.Get<Sandbox::Subscriptions>().Of(Demo).Plan = Sandbox::Subscriptions::Monthly;
    Await(Get<IActivator>()->Go("PEVRA://APP/MYPLAN"));
    EXPECT_TRUE(Reaches(Pages::CloudRecordingPage));
}

TEST_F(MenuTest, APlanThatCannotBeReadIsNotMistakenForNoPlan)
{
    LaunchHome();
    // Were a failed answer taken for "no plan", a paying customer would land on the page with the
    // offer. The page must stay as it was.
    Cloud.Billing.Always("*", Answer::Error(500));
    Await(Get<IActivator>()->Go("pevra://app/myplan"));
    EXPECT_EQ(Frames()->Current()->CurrentPageType(), Pages::HistoryPage);
    EXPECT_TRUE(Log.Contains("error CloudRecordingActivator: Unable to get subscription status"));
}

} // namespace
} // namespace Pevra::Testing
