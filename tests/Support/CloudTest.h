#pragma once

#include "Pevra.Models/Profile.h"
#include "Pevra.Toolkit/ServiceLocator.h"
#include "PevraTest.h"
#include "sandbox/Accounts/Accounts.h"

namespace Pevra::Testing {

using Sandbox::Answer;

/// The real services against a sandbox of the test's own, over real sockets. Nobody is signed in at first: the
/// keyring's entry belongs to the home folder, which is new for each test.
class CloudTest : public PevraTest
{
protected:
    /// The overrides are loaded after the services module.
    explicit CloudTest(const Kernel::Module& overrides = [](Bindings&) {});
    ~CloudTest() override;

    /// Resolves from the newest container: `Services`, or that of an application which the test has started.
    template <typename Contract>
    static std::shared_ptr<Contract> Get()
    {
        return ServiceLocator::Get<Contract>();
    }

    /// Logs in as a user would, and clears the request from the journal.
    Profile SignIn() { return SignIn(Demo); }
    Profile SignIn(const Sandbox::Account& account);
    /// The token of the latest SignIn.
    QString Token;

    /// The host's last request as "VERB target body", with "T" in place of the token.
    QString LastSent(const Sandbox::Host& host) const;

    /// Makes this process and its children use `Cloud.Deployment`, after a test has changed it.
    void Redeploy();

    Sandbox::World Cloud{Home.filePath("sandbox")};
    Sandbox::Account& Demo = Cloud.Get<Sandbox::Accounts>().Demo();
    Sandbox::Account& Neighbour = Cloud.Get<Sandbox::Accounts>().Neighbour();
    Kernel Services;

private:
    KernelServiceLocator _locator{Services};
};

} // namespace Pevra::Testing
