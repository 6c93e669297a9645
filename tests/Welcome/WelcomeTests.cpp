/*
 * Drives the welcome and login pages through the visible window, by clicks, typing and keys,
 * against a scripted cloud. Answers queued with Once must be in place before the action that sends
 * the request. Besides login itself, the tests cover what surrounds it: the history of pages, the
 * text kept in a page that is returned to, and the queue of dialogs.
 */
#include "Pevra.App/ViewModels/Welcome/WelcomePageViewModel.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/MessageDialog.h"
#include "ScreenSupport/ScreenTest.h"

namespace Pevra::Testing {
namespace {

class WelcomeTest : public ScreenTest
{
protected:
    // A failed ASSERT leaves only this helper, so the calling test carries on after it.
    void OpenLogin()
    {
        Launch();
        Click("Log in");
        ASSERT_TRUE(Reaches(Pages::LoginPage));
    }
};

TEST_F(WelcomeTest, TheSplashSuitsTheWindowAndTheStoreOpensOutside)
{
    Launch();
    Screenshot("welcome");
    const auto welcome = ViewModel<WelcomePageViewModel>();
    Resize({700, 700});
    EXPECT_TRUE(welcome->SplashVideo->endsWith("pevra_app_login_video.mp4"));
    // One pixel of width less, with the same height, already selects the cropped video.
    Resize({699, 700});
    EXPECT_TRUE(welcome->SplashVideo->endsWith("pevra_app_login_video_cropped.mp4"));

    Click("Visit the store");
    EXPECT_EQ(Launched.All, QList{QUrl(Deployment::Current().Web.Site + "/store")});
}

TEST_F(WelcomeTest, AFailedLoginSaysWhyAndKeepsWhatWasTyped)
{
    OpenLogin();
    Cloud.Api.Once("POST session", Answer::Error(401, "Wrong e-mail or password"));
    Type("E-mail", Demo.Email);
    Type("Password", "wrong");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Sees("Wrong e-mail or password"));
    EXPECT_TRUE(Shows(Demo.Email));
    Screenshot("login");

    // The connection is closed without an answer, so there is no message from the cloud to show;
    // the page falls back to a general one and the cause goes to the log.
    Cloud.Api.Once("POST session", Answer::Close());
    Click("Log in");
    EXPECT_TRUE(Sees("An unknown error has occurred"));
    EXPECT_TRUE(Log.Contains("Exception in PerformLogin"));
}

TEST_F(WelcomeTest, ALoginIsSentOnceAndLeadsToThePageThatWasAskedFor)
{
    Launch();
    // The second argument is the page that a successful login should lead to.
    Open(Pages::LoginPage, Pages::WaitPage);
    Type("E-mail", Demo.Email);
    Type("Password", Demo.Password);
    // The held answer keeps the first login under way while the second Return arrives.
    Cloud.Api.Once("POST session", Answer::Hang());
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    // Wait until the request has arrived; only then is there an answer to release.
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("POST session") > 0; }));
    Cloud.Api.Release();

    EXPECT_TRUE(Reaches(Pages::WaitPage));
    EXPECT_EQ(Cloud.Api.Count("POST session"), 1);
}

TEST_F(WelcomeTest, GoesBackAndForwardByButtonKeyAndMouse)
{
    OpenLogin();
    Type("E-mail", "ada@example.org");
    Click("Back");
    EXPECT_TRUE(Reaches(Pages::WelcomePage));
    EXPECT_TRUE(FindAll("Back").empty());

    Click("Log in");
    Type("E-mail", "grace@example.org");
    Open(Pages::WaitPage);
    // With Shift held as well, this is not the shortcut for going back, so the page must stay.
    Press(Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Reaches(Pages::WaitPage));
    Press(Qt::Key_Left, Qt::AltModifier);
    // Going back must bring the second login page with its typed text, not an empty one.
    EXPECT_TRUE(Sees("grace@example.org"));
    Click(Window()->contentItem(), Qt::ForwardButton);
    EXPECT_TRUE(Reaches(Pages::WaitPage));
    Click(Window()->contentItem(), Qt::BackButton);
    EXPECT_TRUE(Reaches(Pages::LoginPage));
}

TEST_F(WelcomeTest, DialogsWaitTheirTurnAndAFailureThatNobodyCaughtIsOneOfThem)
{
    OpenLogin();
    auto question = Confirm("Remove the doorbell?");
    // This page does not exist, and the failure to load it arrives while the question is still
    // open. It must wait behind it.
    Open({"NoSuchPage"});
    EXPECT_TRUE(Sees("Remove the doorbell?"));
    Screenshot("dialog");
    Press(Qt::Key_Left, Qt::AltModifier);
    Press(Qt::Key_Escape);
    // Escape answers the question with false, which makes room for the failure's dialog.
    EXPECT_FALSE(Await(std::move(question)));

    EXPECT_TRUE(Sees("Failed to load Page NoSuchPage"));
    EXPECT_TRUE(Shows("Unknown error"));
    Click("Close");
    EXPECT_TRUE(Sees("Welcome back"));
}

} // namespace
} // namespace Pevra::Testing
