#include "Pevra.Models/PevraDevice.h"
#include "ScreenSupport/ScreenTest.h"
#include "sandbox/Devices/Sharing.h"

namespace Pevra::Testing {
namespace {

class SharedUsersTest : public ScreenTest
{
protected:
    void OpenList()
    {
        LaunchSignedIn();
        const auto device = std::make_shared<PevraDevice>();
        device->Id = Sandbox::DemoDevice::FrontDoor;
        Open(Pages::SharedUsersPage, device);
    }

    void Invite(const QString& email)
    {
        Type("E-mail", email);
        Press(Qt::Key_Return);
    }
};

TEST_F(SharedUsersTest, InvitesAndRevokesAfterAConfirmation)
{
    OpenList();
    EXPECT_TRUE(Sees("Only you use this device"));
    Screenshot("shared-users-empty");
    for (const auto& email : {Neighbour.Email, QString("sam@example.org")}) {
        Click("Invite someone");
        Invite(email);
        ASSERT_TRUE(Reaches(Pages::SharedUsersPage));
    }
    EXPECT_TRUE(Sees("sam@example.org"));
    Screenshot("shared-users");

    Click("Noor Haddad");
    Screenshot("user-profile");
    Click("Delete user");
    Click("Cancel");
    EXPECT_EQ(Cloud.Api.Count("DELETE porchlets/{id}/authorizations/{user}"), 0);
    Click("Delete user");
    Click("Yes");
    Click("sam@example.org");
    // Sam was invited and is not a user yet.
    EXPECT_TRUE(Sees("Has not accepted your invitation yet"));
    EXPECT_TRUE(FindAll("Delete user").empty());
    Screenshot("invitation");
    Click("Withdraw invitation");
    EXPECT_TRUE(Sees("Withdraw the invitation to sam@example.org?"));
    Click("Yes");
    EXPECT_TRUE(Sees("Only you use this device"));
}

TEST_F(SharedUsersTest, AMalformedOrRefusedInvitationShowsTheHintAndIsSentOnce)
{
    OpenList();
    Click("Invite someone");
    Invite("sam");
    EXPECT_TRUE(Sees("could not be invited"));
    Screenshot("add-user");

    Cloud.Api.Once("POST invitations", Answer::Hang());
    Invite(Demo.Email);
    Press(Qt::Key_Return);
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("POST invitations") > 0; }));
    EXPECT_FALSE(Shows("could not be invited"));
    Cloud.Api.Release();
    EXPECT_TRUE(Sees("could not be invited"));
    EXPECT_EQ(Cloud.Api.Count("POST invitations"), 1);
    EXPECT_TRUE(Log.Contains("Exception adding shared user"));
}

TEST_F(SharedUsersTest, AListThatCannotBeReadSaysSoAndCanBeTriedAgain)
{
    Cloud.Api.Once("GET porchlets/{id}/authorizations", Answer::Error(500, "Try later"));
    OpenList();
    EXPECT_TRUE(Sees("Try later"));
    Click("Close");
    EXPECT_EQ(Cloud.Api.Count("GET invitations/pending"), 0);
    Click("Try again");
    EXPECT_TRUE(Sees("Only you use this device"));
}

} // namespace
} // namespace Pevra::Testing
