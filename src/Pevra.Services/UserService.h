#pragma once

#include "Pevra.Contracts/IUserService.h"
#include "SignedInServiceBase.h"

namespace Pevra {

/// The account, and the users with whom its devices are shared.
class UserService : public SignedInServiceBase, public IUserService
{
public:
    UserService(std::shared_ptr<IConfigurationService> configurationService,
                std::shared_ptr<ISessionService> sessionService);

    Task<> ResetPassword(QString email) override;
    Task<> ChangePassword(QString oldPassword, QString newPassword, QString confirmation) override;
    Task<Profile> ChangeEmail(QString newEmail) override;
    Task<Profile> ChangeName(QString firstName, QString lastName) override;
    Task<std::vector<PendingUser>> PendingUsers() override;
    Task<std::vector<AuthorizedUser>> AuthorizedUsers(qint64 porchletId) override;
    Task<bool> Invite(qint64 porchletId, QString email) override;
    Task<> RevokeAuthorization(qint64 porchletId, qint64 authorizationId) override;
    Task<> RevokeInvitation(qint64 invitationId) override;

private:
    Profile _signedInProfile() const;
    Task<> _sendWithTokenAlone(QByteArray method, QString path, RequestParams fields);
    void _storeIfStillSignedIn(const Profile& profile);
};

} // namespace Pevra
