/*
 * Checks the web pages shown inside the program: a notice that pops up, addresses that must be
 * refused, and a page that is tried again after a failure. What the sandbox's site was asked for
 * tells whether a refusal came in time.
 */
#include "HomeTest.h"
#include "sandbox/Web/Website.h"

namespace Pevra::Testing {
namespace {

using WebPageTest = HomeTest;

TEST_F(WebPageTest, ANoticePopsItsPageUpOnce)
{
    Cloud.Run({"notice"});
    LaunchHome();
    EXPECT_TRUE(Sees("Keep your recordings"));
    Screenshot("notice");
    Click("Close");
    EXPECT_TRUE(SeesNo("Keep your recordings"));

    // Loading the activity again brings the same notice, which must not pop up a second time. It
    // can still be opened as an ordinary page.
    Await(Activity()->UpdateModels());
    EXPECT_FALSE(Main()->ShowModal);
    Click("Learn more");
    EXPECT_TRUE(Sees("Keep your recordings"));
    EXPECT_EQ(Frames()->Current()->CurrentPageType(), Pages::WebViewPage);
}

TEST_F(WebPageTest, OnlyTrustworthyWebPagesAreShown)
{
    LaunchHome();
    const QString refused[] = {"file://" + Cloud.DeploymentFile(), "qrc:/Assets/AppIcon.svg",
                               Cloud.Site.AlsoListen(Sandbox::Scheme::UntrustedHttps) + "/help"};
    for (const auto& address : refused) {
        Open(Pages::WebViewPage, address);
        EXPECT_TRUE(Sees("This page cannot be shown")) << address.toStdString();
    }
    // A refusal after the request would look the same on the screen, so the site must not have
    // been asked at all.
    EXPECT_EQ(Cloud.Site.Count(), 0);
}

TEST_F(WebPageTest, APageThatFailedCanBeTriedAgain)
{
    LaunchHome();
    Cloud.Site.Always("GET offer", Answer::Close());
    Await(Get<IActivator>()->Go(Cloud.Get<Sandbox::Website>().InAppUrl("offer")));
    EXPECT_TRUE(Sees("This page cannot be shown"));
    Cloud.Site.Restore();
    Click("Try again");
    EXPECT_TRUE(Sees("Keep your recordings"));
}

} // namespace
} // namespace Pevra::Testing
