#pragma once

#include "Accounts.h"

namespace Pevra::Sandbox {

/// The routes that change an account's name, e-mail address and password.
class AccountSettings : public Feature
{
public:
    explicit AccountSettings(World& world);

private:
    Answer _resetPassword(const Request& request);
    Answer _changePassword(const Request& request);
    Answer _changeEmail(const Request& request);
    Answer _changeName(const Request& request);

    Accounts& _accounts;
};

} // namespace Pevra::Sandbox
