#pragma once

#include "PevraApiServiceBase.h"

#include "Pevra.Contracts/ISessionService.h"

namespace Pevra {

/// Keeps the signed-in user's profile in the settings and the token in the credential store. While a locked keyring
/// withholds the token nobody counts as signed in, and the stored session is left for a later start.
class SessionService : public ISessionService, public PevraApiServiceBase
{
public:
    explicit SessionService(std::shared_ptr<IConfigurationService> configurationService);

    Task<Pevra::Profile> Login(QString login, QString password) override;
    Task<> Logout() override;
    std::optional<Pevra::Profile> Profile() override;
    void Profile(const std::optional<Pevra::Profile>& profile) override;
    Task<> ValidateAuthKey() override;
    bool IsLoggedIn() override;
    Task<Pevra::Profile> CreateAccount(QString firstName, QString lastName, QString email, QString password,
                                       QString confirmPassword) override;

private:
    Task<Pevra::Profile> _signIn(HttpRequest request, const char* profileKey);
    Task<> _validateAuthKey();
    Task<> _logout();
    Task<> _tellCloudOfLogout(QString token);
    void _deleteSession();

    bool _isAuthTokenVerified = false;
};

} // namespace Pevra
