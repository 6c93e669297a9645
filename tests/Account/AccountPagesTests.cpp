/*
 * Plays a user who types, presses Enter and clicks through the account forms, while the cloud
 * behind them answers normally unless a test scripts a failure. Each test launches signed out or
 * signed in, fills a form with FillIn, and judges the result by the text shown, the page reached
 * and the requests counted. Forms keep their contents after a refusal, so later steps retype only
 * what has to change.
 */
#include "Pevra.Contracts/ISessionService.h"
#include "ScreenSupport/ScreenTest.h"

namespace Pevra::Testing {
namespace {

class AccountPagesTest : public ScreenTest
{
protected:
    /// Types into the focused field and those after it, with Enter after each.
    static void FillIn(const QList<std::pair<QString, QString>>& fields)
    {
        // The Enter after the last pair is what sends the form: callers expect the answer without
        // a click in between.
        for (const auto& [label, text] : fields) {
            Type(label, text);
            Press(Qt::Key_Return);
        }
    }
};

TEST_F(AccountPagesTest, ANewAccountWithAnAwkwardPasswordLogsOutAndInAgain)
{
    // Comma, colon, ampersand, spaces and é all need encoding in a form body. The second login
    // succeeds only if both forms carry the password alike.
    const QString password = "a,b:c&d é 123";
    Launch();
    Click("Log in");
    Click("Create an account");
    Screenshot("create-account");
    Type("First name", "Ada");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Find("Last name")->hasActiveFocus());
    FillIn({{"Last name", "Byron"}, {"E-mail", "ada@example.org"}, {"Password", password}});
    ASSERT_TRUE(Sees("Ada Byron"));

    Click("Log out");
    Click("Yes");
    ASSERT_TRUE(Reaches(Pages::WelcomePage));
    Click("Log in");
    FillIn({{"E-mail", "ada@example.org"}, {"Password", password}});
    EXPECT_TRUE(Sees("Ada Byron"));
    Secrets << password;
}

TEST_F(AccountPagesTest, RefusalsOfANewAccountAreExplainedBesideTheForm)
{
    Launch();
    Click("Set up a device");
    // The first two rows leave the password empty as well and still expect a complaint about the
    // address, so the address is judged first. The taken address comes with an acceptable
    // password.
    const std::tuple<QString, QString, QString> cases[] = {
        {"", "", "Please enter your e-mail address."},
        {"ada", "", "That e-mail address is not valid."},
        {Demo.Email, "long enough", "email has already been taken"},
        {"ada@example.org", "", "Please choose a password."},
        {"ada@example.org", "short", "Your password needs at least 8 characters."},
    };
    for (const auto& [email, password, feedback] : cases) {
        FillIn({{"E-mail", email}, {"Password", password}});
        EXPECT_TRUE(Sees(feedback));
    }
    // The address of the last row is still in the form, so only the password is typed. The closed
    // connection affects one request, and the click below succeeds as a plain retry.
    Cloud.Api.Once("POST users", Answer::Close());
    FillIn({{"Password", "long enough"}});
    EXPECT_TRUE(Sees("An unknown error has occurred."));

    Click("Create account");
    EXPECT_TRUE(Reaches(Pages::DeviceSetupStartPage));
}

TEST_F(AccountPagesTest, APasswordResetReturnsToTheLoginOnceItIsConfirmed)
{
    Launch();
    Click("Log in");
    Click("Forgot your password?");
    FillIn({{"E-mail", " "}, {"E-mail", "nobody@example.org"}});
    EXPECT_TRUE(Sees("There is no account with this e-mail address."));
    // The blank address was refused without a request; only the unknown one was sent.
    EXPECT_EQ(Cloud.Api.Count("POST profile/reset_password"), 1);
    Screenshot("reset-password");

    FillIn({{"E-mail", Demo.Email}});
    EXPECT_TRUE(Sees("Check your e-mail for further instructions."));
    EXPECT_TRUE(Reaches(Pages::ResetPasswordPage));
    Click("OK");
    EXPECT_TRUE(Reaches(Pages::LoginPage));
}

TEST_F(AccountPagesTest, TheMenuFollowsASavedNameAndAddress)
{
    LaunchSignedIn();
    Click("Account settings");
    FillIn({{"First name", " "}, {"E-mail", "ada@example"}});
    EXPECT_TRUE(Sees("Please fill out all fields"));
    Click("OK");
    FillIn({{"First name", "Ada"}, {"E-mail", "ada@example"}});
    EXPECT_TRUE(Sees("E-mail is invalid."));
    // Both refusals so far were decided on the page, before anything was sent.
    EXPECT_EQ(Cloud.Api.Count("PUT profile"), 0);
    FillIn({{"E-mail", Neighbour.Email}});
    EXPECT_TRUE(Sees("email has already been taken"));

    FillIn({{"E-mail", "ada@example.org"}});
    EXPECT_TRUE(Sees("Ada Rivers"));
    EXPECT_EQ(Get<ISessionService>()->Profile()->Email, "ada@example.org");
    Screenshot("account-settings");
}

TEST_F(AccountPagesTest, ThePasswordFormSurvivesARefusalAndALostConnection)
{
    LaunchSignedIn();
    Click("Account settings");
    Click("Change password");
    FillIn({{"Current password", Demo.Password}, {"New password", "new secret"}, {"Confirm new password", "other"}});
    EXPECT_TRUE(Sees("password confirmation doesn't match Password"));
    Screenshot("password");

    Cloud.Api.Once("POST settings/update_password", Answer::Close());
    // Only the confirmation is corrected. After the lost connection the same form is sent again
    // without retyping, so it must still hold all three passwords.
    FillIn({{"Confirm new password", "new secret"}});
    Click("Close");
    Click("Update password");
    Click("OK");
    EXPECT_TRUE(Reaches(Pages::AccountSettingsPage));
    EXPECT_EQ(Demo.Password, "new secret");
}

} // namespace
} // namespace Pevra::Testing
