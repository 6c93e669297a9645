/*
 * Signs in and out against the sandbox and checks that the token finds an account after the log-in
 * and none after the log-out.
 */
#include "Pevra.Contracts/ISessionService.h"
#include "Support/CloudTest.h"

namespace Pevra::Testing {
namespace {

using AccountsTest = CloudTest;

TEST_F(AccountsTest, ATokenLastsFromLogInToLogOut)
{
    EXPECT_FALSE(Get<ISessionService>()->IsLoggedIn());
    EXPECT_EQ(SignIn().Email, Demo.Email);
    // Compares addresses: it must be the very same account.
    EXPECT_EQ(Cloud.Get<Sandbox::Accounts>().FindByToken(Token), &Demo);

    Await(Get<ISessionService>()->Logout());
    EXPECT_EQ(Cloud.Get<Sandbox::Accounts>().FindByToken(Token), nullptr);
}

} // namespace
} // namespace Pevra::Testing
