/*
 * Checks how the owner of a device invites people, withdraws access and sees a list that fails to
 * load. OpenList signs in and opens the page for one device, and the tests then act through the
 * page alone. The page joins two sources, the authorized users and the pending invitations, so a
 * failure of either one has to show as a failed list.
 */
#include "Pevra.Models/PevraDevice.h"
#include "Pevra.Platform/DialogQueue.h"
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
        // Apart from its id the device is as constructed, so the page has to fetch its list by
        // that id.
        Device->Id = Sandbox::DemoDevice::FrontDoor;
        Open(Pages::SharedUsersPage, Device);
    }

    void Invite(const QString& email)
    {
        Type("E-mail", email);
        Press(Qt::Key_Return);
    }

    const std::shared_ptr<PevraDevice> Device = std::make_shared<PevraDevice>();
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

    // The first invited person is listed by name as a user, while the second stays a pending
    // invitation under the bare address. The two open different pages with different ways to
    // remove them.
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

    // Holding the answer back keeps the first request under way while Enter is pressed again.
    Cloud.Api.Once("POST invitations", Answer::Hang());
    Invite(Demo.Email);
    Press(Qt::Key_Return);
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("POST invitations") > 0; }));
    // The hint from the malformed address must be gone while the new attempt is pending, or the
    // check after the release would prove nothing.
    EXPECT_FALSE(Shows("could not be invited"));
    Cloud.Api.Release();
    EXPECT_TRUE(Sees("could not be invited"));
    // One request in total: neither the malformed address nor the second Enter sent another.
    EXPECT_EQ(Cloud.Api.Count("POST invitations"), 1);
    EXPECT_TRUE(Log.Contains("Exception adding shared user"));
}

TEST_F(SharedUsersTest, AListThatCannotBeReadSaysSoWithoutADialogAndCanBeTriedAgain)
{
    // Besides error statuses the rows cover a list with elements of the wrong shape, JSON cut off
    // before its closing bracket, and an empty body with no error status.
    const std::pair<const char*, Answer> failures[]{
        {"GET porchlets/{id}/authorizations", Answer::Error(500, "Try later")},
        {"GET porchlets/{id}/authorizations", Answer::Text(R"([7, {"id": "one"}])")},
        {"GET porchlets/{id}/authorizations", Answer::Text("<html><body>Bad gateway</body></html>", 502, "text/html")},
        {"GET invitations/pending", Answer::Text(R"([{"id": 3, "invited_email": "a@b.example"})")},
        {"GET invitations/pending", Answer::Text("")},
    };
    OpenList();
    for (const auto& [route, failure] : failures) {
        // The failure is used up by one request, so "Try again" gets the ordinary answer.
        Cloud.Api.Once(route, failure);
        Open(Pages::SharedUsersPage, Device);
        EXPECT_TRUE(Sees("The list could not be loaded")) << route;
        EXPECT_FALSE(DialogQueue::Current().IsOpen) << DialogQueue::Current().Content->toStdString();
        if (failure.Status == 500)
            Screenshot("shared-users-failed");
        Click("Try again");
        EXPECT_TRUE(Sees("Only you use this device"));
    }
    // Each of the five failures is logged exactly once.
    EXPECT_EQ(Log.Count("error SharedUsersViewModel: Unable to list the users of the device"), std::size(failures));
}

} // namespace
} // namespace Pevra::Testing
