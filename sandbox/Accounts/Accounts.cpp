/*
 * Keeps the users in memory and serves sign-up, login, profile and logout. The constructor seeds
 * two accounts, in the order in which Demo() and Neighbour() index them. Login and sign-up issue a
 * token and return it within the profile; later requests send it as auth_token, which leads back
 * to the account until logout removes it. Handlers report failure by throwing a Refusal.
 */
#include "Accounts.h"

#include "Pevra.Toolkit/Format.h"

#include <QRegularExpression>
#include <QUuid>

namespace Pevra::Sandbox {

namespace {

constexpr qint64 FirstId = 1001;
constexpr int ShortestPassword = 8;

void RequireClientMetadata(const Request& request)
{
    // The values are dropped; the loop only insists that the client sends each field, under a name
    // such as device[metadata][language].
    for (const char* name : {"device_model", "device_name", "resolution", "app_version", "app_instalation_date",
                             "manufacturer", "device_type", "architecture", "language"})
        request.Require(Format("device[metadata][{0}]", name));
}

} // namespace

Accounts::Accounts(World& world)
{
    Add({.Email = "demo@pevra.example", .Password = "open-sesame", .FirstName = "Dana", .LastName = "Rivers"});
    Add({.Email = "noor@pevra.example", .Password = "next-door-key", .FirstName = "Noor", .LastName = "Haddad"});

    world.Api.Route("POST session", this, &Accounts::_logIn);
    world.Api.Route("POST users", this, &Accounts::_signUp);
    world.Api.Route("GET profile", this, &Accounts::_profile);
    world.Api.Route("DELETE logout", this, &Accounts::_logOut);
}

Account& Accounts::Add(Account account)
{
    // Ids follow the position: the seeded accounts get 1001 and 1002, the first sign-up 1003. They
    // stay unique only as long as no account is ever removed from the deque.
    account.Id = FirstId + std::ssize(_accounts);
    // A deque keeps references to its elements valid when it grows at the end; a vector could move
    // the accounts that callers still refer to.
    return _accounts.emplace_back(std::move(account));
}

Account* Accounts::FindById(qint64 id)
{
    return _find([&](const Account& account) { return account.Id == id; });
}

Account* Accounts::FindByEmail(const QString& email)
{
    return _find([&](const Account& account) { return account.Email.compare(email, Qt::CaseInsensitive) == 0; });
}

Account* Accounts::FindByToken(const QString& token)
{
    return _find([&](const Account& account) { return account.Tokens.contains(token); });
}

Account& Accounts::Authenticate(const Request& request)
{
    Account& account = AuthenticateByToken(request);
    if (request.Require("api_version") != "9")
        throw Refusal::Invalid("api_version", "is not supported");
    return account;
}

Account& Accounts::AuthenticateByToken(const Request& request)
{
    // A missing token becomes an empty text, which equals no issued token, so it gets the same 401
    // as a wrong one.
    Account* account = FindByToken(request.Field("auth_token").value_or(QString()));
    if (!account)
        throw Refusal(401, "You need to log in before continuing.");
    return *account;
}

QString Accounts::IssueToken(Account& account)
{
    // Appending leaves earlier sign-ins valid. Id128 writes the UUID as 32 hexadecimal digits,
    // without braces or hyphens.
    return account.Tokens.emplace_back(QUuid::createUuid().toString(QUuid::Id128));
}

void Accounts::CheckEmail(const QString& email, const Account* owner)
{
    if (email.isEmpty())
        throw Refusal::Invalid("email", "can't be blank");
    if (!email.contains(QRegularExpression(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)")))
        throw Refusal::Invalid("email", "is invalid");
    // Without an owner, as at sign-up, any holder of the address is a conflict.
    if (const Account* holder = FindByEmail(email); holder && holder != owner)
        throw Refusal::Invalid("email", "has already been taken");
}

void Accounts::CheckPassword(const QString& password, const QString& confirmation)
{
    if (password.isEmpty())
        throw Refusal::Invalid("password", "can't be blank");
    if (password.size() < ShortestPassword)
        throw Refusal::Invalid("password", Format("is too short (minimum is {0} characters)", ShortestPassword));
    if (password != confirmation)
        throw Refusal::Invalid("password_confirmation", "doesn't match Password");
}

Account* Accounts::_find(const std::function<bool(const Account&)>& matches)
{
    const auto found = std::ranges::find_if(_accounts, matches);
    return found == _accounts.end() ? nullptr : &*found;
}

Answer Accounts::_logIn(const Request& request)
{
    RequireClientMetadata(request);
    for (const char* name : {"device[os]", "device[hardware_id]", "device[app_brand]"})
        request.RequireFilled(name);

    // The header carries "Basic " and the Base64 form of "email:password". Without that prefix the
    // login is empty, finds no account and ends in the 401 below.
    const auto login =
        QString::fromUtf8(QByteArray::fromBase64(request.Header("Authorization").section("Basic ", 1).toLatin1()));
    Account* account = FindByEmail(login.section(':', 0, 0));
    if (!account || account->Password != login.section(':', 1))
        throw Refusal(401, "Invalid e-mail or password.");
    return Answer::Ok({{"profile", account->Profile(IssueToken(*account))}}, 201);
}

Answer Accounts::_signUp(const Request& request)
{
    RequireClientMetadata(request);
    for (const char* name : {"hardware_id", "app_brand", "os"})
        request.RequireFilled(name);

    const Account applicant{.Email = request.Require("user[email]"),
                            .Password = request.Require("user[password]"),
                            .FirstName = request.Require("user[first_name]"),
                            .LastName = request.Require("user[last_name]")};
    // Both checks come before Add, so a refused sign-up leaves no account behind and uses up no
    // id.
    CheckEmail(applicant.Email);
    CheckPassword(applicant.Password, request.Require("user[password_confirmation]"));
    Account& account = Add(applicant);
    return Answer::Ok({{"user", account.Profile(IssueToken(account))}}, 201);
}

Answer Accounts::_profile(const Request& request)
{
    const Account& account = Authenticate(request);
    return Answer::Ok({{"profile", account.Profile(request.Require("auth_token"))}});
}

Answer Accounts::_logOut(const Request& request)
{
    Account& account = Authenticate(request);
    // Ends this sign-in only; the account's other tokens go on working.
    account.Tokens.removeAll(request.Require("auth_token"));
    return Answer::NoContent();
}

} // namespace Pevra::Sandbox
