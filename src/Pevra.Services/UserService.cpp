#include "UserService.h"

#include "Extensions/HttpRequestMessageExtensions.h"
#include "JsonReaders.h"
#include "UserJson.h"

namespace Pevra {

UserService::UserService(std::shared_ptr<IConfigurationService> configurationService,
                         std::shared_ptr<ISessionService> sessionService)
    : SignedInServiceBase("UserService", std::move(configurationService), std::move(sessionService))
{}

Task<> UserService::ResetPassword(QString email)
{
    co_await Request(WithContent({"POST", Uri("profile/reset_password")}, {{"email", email}}));
}

Task<> UserService::ChangePassword(QString oldPassword, QString newPassword, QString confirmation)
{
    return _sendWithTokenAlone(
        "POST", "settings/update_password",
        {{"current_password", oldPassword}, {"password", newPassword}, {"password_confirmation", confirmation}});
}

Task<Profile> UserService::ChangeEmail(QString newEmail)
{
    auto profile = _signedInProfile();
    co_await _sendWithTokenAlone("POST", "settings/update_email", {{"email", newEmail}});
    profile.Email = newEmail;
    _storeIfStillSignedIn(profile);
    co_return profile;
}

Task<Profile> UserService::ChangeName(QString firstName, QString lastName)
{
    auto profile = _signedInProfile();
    co_await _sendWithTokenAlone("PUT", "profile",
                                 {{"profile[first_name]", firstName}, {"profile[last_name]", lastName}});
    profile.FirstName = firstName;
    profile.LastName = lastName;
    _storeIfStillSignedIn(profile);
    co_return profile;
}

Task<std::vector<PendingUser>> UserService::PendingUsers()
{
    co_return Read::Objects(co_await RequestArray(Query("GET", "invitations/pending")), ReadPendingUser);
}

Task<std::vector<AuthorizedUser>> UserService::AuthorizedUsers(qint64 porchletId)
{
    const auto ownEmail = _signedInProfile().Email;
    const auto answer = co_await RequestArray(Query("GET", Format("porchlets/{0}/authorizations", porchletId)));
    co_return Filter(Read::Objects(answer, ReadAuthorizedUser), [&](const AuthorizedUser& user) {
        return user.Email.compare(ownEmail, Qt::CaseInsensitive) != 0;
    });
}

Task<bool> UserService::Invite(qint64 porchletId, QString email)
{
    return Succeeds(Request(Form("POST", "invitations",
                                 {{"invitation[porchlet_id]", porchletId}, {"invitation[invited_email]", email}})),
                    "Exception adding shared user");
}

Task<> UserService::RevokeAuthorization(qint64 porchletId, qint64 authorizationId)
{
    co_await Request(Form("DELETE", Format("porchlets/{0}/authorizations/{1}", porchletId, authorizationId)));
}

Task<> UserService::RevokeInvitation(qint64 invitationId)
{
    co_await Request(Form("DELETE", Format("invitations/{0}", invitationId)));
}

Profile UserService::_signedInProfile() const
{
    if (auto profile = _sessionService->Profile())
        return *profile;
    throw Exception("Nobody is signed in");
}

Task<> UserService::_sendWithTokenAlone(QByteArray method, QString path, RequestParams fields)
{
    co_await Request(WithContent({method, Uri(path)}, RequestParams{{"auth_token", AuthToken()}} + fields));
}

void UserService::_storeIfStillSignedIn(const Profile& profile)
{
    // An answer that arrives after a logout must not bring the session back.
    if (AuthToken() == profile.AuthenticationToken)
        _sessionService->Profile(profile);
}

} // namespace Pevra
