#include "SessionService.h"

#include "Extensions/DeviceMetadataExtensions.h"
#include "Extensions/HttpRequestMessageExtensions.h"
#include "ProfileJson.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Platform/CredentialStore.h"
#include "Pevra.Toolkit/Logged.h"
#include "Pevra.Toolkit/ServiceLocator.h"

namespace Pevra {

namespace {

constexpr auto LogoutFailure = "Exception on logout -- ignoring";

/// Asked for only when someone signs in, which a background task never does.
Task<DeviceMetadata> ClientDevice()
{
    const auto hardware = ServiceLocator::Get<IUserHardwareService>();
    co_return co_await hardware->Metadata();
}

} // namespace

SessionService::SessionService(std::shared_ptr<IConfigurationService> configurationService)
    : PevraApiServiceBase("SessionService", std::move(configurationService))
{}

Task<Profile> SessionService::Login(QString login, QString password)
{
    const auto device = co_await ClientDevice();
    const RequestParams identity{
        {"device[os]", device.OS},
        {"device[hardware_id]", device.HardwareId},
        {"device[app_brand]", device.AppBrand},
    };
    const auto request = WithBasicAuthentication({"POST", Uri("session")}, login, password);
    co_return co_await _signIn(WithContent(request, ToDataTransferObject(device) + identity), "profile");
}

Task<Profile> SessionService::CreateAccount(QString firstName, QString lastName, QString email, QString password,
                                            QString confirmPassword)
{
    const auto device = co_await ClientDevice();
    const RequestParams account{
        {"hardware_id", device.HardwareId},
        {"app_brand", device.AppBrand},
        {"os", device.OS},
        {"user[email]", email},
        {"user[first_name]", firstName},
        {"user[last_name]", lastName},
        {"user[password]", password},
        {"user[password_confirmation]", confirmPassword},
    };
    co_return co_await _signIn(WithContent({"POST", Uri("users")}, ToDataTransferObject(device) + account), "user");
}

Task<> SessionService::Logout()
{
    return Logged(*this, _log, LogoutFailure, _logout());
}

std::optional<Profile> SessionService::Profile()
{
    auto profile = _configurationService->Get<Pevra::Profile>(ConfigurationKeys::Session);
    if (!profile || !profile->AuthenticationToken.isEmpty())
        return profile;
    if (CredentialStore::IsOutOfReach())
        return std::nullopt;
    profile->AuthenticationToken = CredentialStore::Read(ToText(profile->Id)).value_or(QString());
    return profile;
}

void SessionService::Profile(const std::optional<Pevra::Profile>& profile)
{
    _configurationService->Set(ConfigurationKeys::Session, profile);
    if (profile && !profile->AuthenticationToken.isEmpty())
        CredentialStore::Write({ToText(profile->Id), profile->AuthenticationToken});
    else
        CredentialStore::Remove();
    _isAuthTokenVerified = true;
}

Task<> SessionService::ValidateAuthKey()
{
    return Logged(*this, _log, "Validate auth token failed -- assumed due to lack of internet connection",
                  _validateAuthKey(), FailureLevel::Info);
}

Task<> SessionService::_validateAuthKey()
{
    const auto checked = Profile();
    if (_isAuthTokenVerified || !checked)
        co_return;
    const auto& token = checked->AuthenticationToken;
    const auto fields = SessionFields(token.isEmpty() ? std::nullopt : std::optional(token));
    const auto response = co_await HttpClient::Send({"GET", QueryString("profile", fields)});
    if (response.IsSuccess()) {
        _isAuthTokenVerified = true;
        _log.Info("Auth Token Valid");
        co_return;
    }
    _log.Info("Auth Token apparently expired");
    // The user may have signed in anew while the answer was on its way.
    if (const auto current = Profile(); current && current->AuthenticationToken == token)
        _deleteSession();
}

bool SessionService::IsLoggedIn()
{
    return Profile().has_value();
}

Task<Profile> SessionService::_signIn(HttpRequest request, const char* profileKey)
{
    const auto profile = ProfileFromAnswer(co_await RequestObject(request), profileKey);
    Profile(profile);
    Q_EMIT OnLogin(profile);
    co_return profile;
}

Task<> SessionService::_logout()
{
    const auto profile = Profile();
    if (!profile)
        throw Exception("Nobody is signed in");
    _deleteSession();
    co_await Logged(*this, _log, LogoutFailure, _tellCloudOfLogout(profile->AuthenticationToken), FailureLevel::Info);
    Q_EMIT OnLogout();
}

Task<> SessionService::_tellCloudOfLogout(QString token)
{
    co_await Request(WithContent({"DELETE", Uri("logout")}, SessionFields(token)));
}

void SessionService::_deleteSession()
{
    _configurationService->Delete(ConfigurationKeys::Session);
    CredentialStore::Remove();
}

} // namespace Pevra
