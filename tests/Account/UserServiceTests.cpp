/*
 * Tests the user service without any pages: the exact requests it sends, how it reads the list of
 * users, and when it updates the session's profile. The fixture signs in first, and the service
 * and the session then work on the same signed-in account. Requests are compared as one line of
 * text, so a change in a parameter, its order or its encoding shows up.
 */
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Contracts/IUserService.h"
#include "Support/CloudTest.h"

namespace Pevra::Testing {
namespace {

class UserServiceTest : public CloudTest
{
protected:
    // Member initializers run before this body, so both services are obtained before anyone is
    // signed in and must pick up the session afterwards.
    UserServiceTest() { SignIn(); }

    std::shared_ptr<IUserService> Users = Get<IUserService>();
    std::shared_ptr<ISessionService> Session = Get<ISessionService>();
};

TEST_F(UserServiceTest, SendsEachRequestWithItsOwnKindOfAuthentication)
{
    Cloud.Api.Always("*", Answer::Text("[]"));
    // The parameter is generic because the calls return tasks of different result types. Each task
    // is awaited to its end before the last request is read.
    const auto sent = [this](auto task) {
        Await(std::move(task));
        return LastSent(Cloud.Api);
    };
    // Only the reset goes without auth_token. The calls on invitations and authorizations add
    // api_version=9, the changes of password, e-mail and name do not.
    EXPECT_EQ(sent(Users->ResetPassword("a@b.c")), "POST /clients_api/profile/reset_password email=a%40b.c");
    EXPECT_EQ(sent(Users->ChangePassword("a,b", "c", "d")),
              "POST /clients_api/settings/update_password "
              "auth_token=T&current_password=a%2Cb&password=c&password_confirmation=d");
    EXPECT_EQ(sent(Users->ChangeEmail("a@b.c")), "POST /clients_api/settings/update_email auth_token=T&email=a%40b.c");
    EXPECT_EQ(sent(Users->ChangeName("A", "B C")),
              "PUT /clients_api/profile auth_token=T&profile[first_name]=A&profile[last_name]=B+C");
    EXPECT_EQ(sent(Users->PendingUsers()), "GET /clients_api/invitations/pending?auth_token=T&api_version=9");
    EXPECT_EQ(sent(Users->AuthorizedUsers(42)),
              "GET /clients_api/porchlets/42/authorizations?auth_token=T&api_version=9");
    EXPECT_EQ(sent(Users->Invite(42, "a@b.c")),
              "POST /clients_api/invitations "
              "auth_token=T&api_version=9&invitation[porchlet_id]=42&invitation[invited_email]=a%40b.c");
    EXPECT_EQ(sent(Users->RevokeAuthorization(42, 7)),
              "DELETE /clients_api/porchlets/42/authorizations/7 auth_token=T&api_version=9");
    EXPECT_EQ(sent(Users->RevokeInvitation(7)), "DELETE /clients_api/invitations/7 auth_token=T&api_version=9");
}

TEST_F(UserServiceTest, ListsEveryoneButTheSignedInUser)
{
    // Id 1 is the signed-in user and is dropped although the address is partly in capitals. Id 3
    // has no other members and must still be listed.
    Cloud.Api.Once("*", Answer::Text(R"([{"id":1,"email":"DEMO@pevra.example"},
        {"id":9007199254740993,"email":"o@b.c","owner":true,"created_at":"2024-03-09T17:20:00Z"},{"id":3}])"));
    const auto users = Await(Users->AuthorizedUsers(42));
    ASSERT_EQ(users.size(), 2u);
    // This id is 2^53 + 1, which a double would round to 9007199254740992, so ids may not pass
    // through floating point.
    EXPECT_EQ(users[0].Id, 9007199254740993);
    EXPECT_TRUE(users[0].IsOwner && users[0].Created);
    EXPECT_FALSE(users[1].IsOwner || users[1].Created);
}

TEST_F(UserServiceTest, StoresOnlyAnAcceptedChangeOfASessionThatStillStands)
{
    EXPECT_EQ(FailureOf(Users->ChangeEmail(Neighbour.Email)), "email has already been taken");
    EXPECT_EQ(Session->Profile()->Email, Demo.Email);

    Cloud.Api.Once("PUT profile", Answer::Hang());
    auto change = Users->ChangeName("Ada", "Byron");
    ASSERT_TRUE(Eventually([&] { return Cloud.Api.Count("PUT profile") == 1; }));
    Await(Session->Logout());
    // The change succeeds only after the logout. Storing its result now must not bring the ended
    // session back.
    Cloud.Api.Release("*", Answer::NoContent());
    Await(std::move(change));
    EXPECT_FALSE(Session->IsLoggedIn());
}

} // namespace
} // namespace Pevra::Testing
