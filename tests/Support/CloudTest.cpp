/*
 * Points the services at a sandbox's deployment for the life of a test. The constructor goes
 * through Redeploy, which feeds both this process and an environment variable that children
 * inherit; the destructor takes both back.
 */
#include "CloudTest.h"

#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Platform/CredentialStore.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Services/Ioc/PevraServiceBindings.h"

namespace Pevra::Testing {

CloudTest::CloudTest(const Kernel::Module& overrides) : Services({PevraServiceBindings::Load, overrides})
{
    Redeploy();
}

CloudTest::~CloudTest()
{
    Deployment::Install({});
    qunsetenv("PEVRA_DEPLOYMENT");
}

Profile CloudTest::SignIn(const Sandbox::Account& account)
{
    const Profile profile = Await(Get<ISessionService>()->Login(account.Email, account.Password));
    Await(CredentialStore::Flush());
    Token = profile.AuthenticationToken;
    Cloud.Api.ClearJournal();
    return profile;
}

QString CloudTest::LastSent(const Sandbox::Host& host) const
{
    const auto request = host.LastRequest();
    // With an empty body the text ends in a space, which trimmed removes: "GET /a " becomes "GET
    // /a".
    return QString(request.Verb + ' ' + request.Target + ' ' + request.Body).replace(Token, "T").trimmed();
}

void CloudTest::Redeploy()
{
    Cloud.WriteDeployment();
    qputenv("PEVRA_DEPLOYMENT", Cloud.DeploymentFile().toLocal8Bit());
    Deployment::Install(Deployment::Load());
}

} // namespace Pevra::Testing
