/*
 * Registers four routes that answer with no content on success. Three find the account by its
 * token alone, without an api_version, and alter it in place through the reference that Accounts
 * returns; the password reset needs no token and only confirms that the address has an account.
 */
#include "AccountSettings.h"

namespace Pevra::Sandbox {

AccountSettings::AccountSettings(World& world) : _accounts(world.Get<Accounts>())
{
    world.Api.Route("POST profile/reset_password", this, &AccountSettings::_resetPassword);
    world.Api.Route("POST settings/update_password", this, &AccountSettings::_changePassword);
    world.Api.Route("POST settings/update_email", this, &AccountSettings::_changeEmail);
    world.Api.Route("PUT profile", this, &AccountSettings::_changeName);
}

Answer AccountSettings::_resetPassword(const Request& request)
{
    if (!_accounts.FindByEmail(request.RequireFilled("email")))
        throw Refusal(404, "There is no account with this e-mail address.");
    return Answer::NoContent();
}

Answer AccountSettings::_changePassword(const Request& request)
{
    Account& account = _accounts.AuthenticateByToken(request);
    if (request.Require("current_password") != account.Password)
        throw Refusal::Invalid("current_password", "is invalid");
    Accounts::CheckPassword(request.Require("password"), request.Require("password_confirmation"));
    account.Password = request.Require("password");
    return Answer::NoContent();
}

Answer AccountSettings::_changeEmail(const Request& request)
{
    Account& account = _accounts.AuthenticateByToken(request);
    // Naming the account as owner lets a user change just the case of the address, since the
    // holder found is then the account itself.
    _accounts.CheckEmail(request.Require("email"), &account);
    account.Email = request.Require("email");
    return Answer::NoContent();
}

Answer AccountSettings::_changeName(const Request& request)
{
    Account& account = _accounts.AuthenticateByToken(request);
    // Both fields are read before either is assigned, so if reading the last name throws, the
    // first name is still the old one.
    std::tie(account.FirstName, account.LastName) =
        std::pair(request.RequireFilled("profile[first_name]"), request.RequireFilled("profile[last_name]"));
    return Answer::NoContent();
}

} // namespace Pevra::Sandbox
