#pragma once

#include "Account.h"
#include "sandbox/World.h"

#include <deque>

namespace Pevra::Sandbox {

/// The cloud's users, and the routes that sign them up, in and out.
class Accounts : public Feature
{
public:
    explicit Accounts(World& world);

    /// The household that owns the sandbox's devices.
    Account& Demo() { return _accounts[0]; }
    /// Another household, for whatever is shared or must not be.
    Account& Neighbour() { return _accounts[1]; }
    /// Gives the account its id. References to accounts stay valid.
    Account& Add(Account account);

    /// These give null when there is no such account.
    Account* FindById(qint64 id);
    Account* FindByEmail(const QString& email);
    Account* FindByToken(const QString& token);

    /// Whose request this is; refuses a wrong "auth_token" with 401 and a wrong "api_version" with 422.
    Account& Authenticate(const Request& request);
    /// The same for the routes that take no "api_version".
    Account& AuthenticateByToken(const Request& request);
    /// Signs the account in without a request.
    QString IssueToken(Account& account);

    /// Refuses an address that is malformed or belongs to an account other than `owner`.
    void CheckEmail(const QString& email, const Account* owner = nullptr);
    /// Refuses a password that is too short or differs from its confirmation.
    static void CheckPassword(const QString& password, const QString& confirmation);

private:
    Account* _find(const std::function<bool(const Account&)>& matches);
    Answer _logIn(const Request& request);
    Answer _signUp(const Request& request);
    Answer _profile(const Request& request);
    Answer _logOut(const Request& request);

    std::deque<Account> _accounts;
};

} // namespace Pevra::Sandbox
