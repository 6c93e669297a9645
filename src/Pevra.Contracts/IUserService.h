/*
 * Declares account operations that run asynchronously: a caller awaits the Task, and the two edits
 * of the profile hand back a Profile as their result.
 */
#pragma once

#include "Pevra.Models/AuthorizedUser.h"
#include "Pevra.Models/PendingUser.h"
#include "Pevra.Models/Profile.h"
#include "Pevra.Toolkit/Task.h"

#include <vector>

namespace Pevra {

/// The user's account, and the users with whom devices are shared.
class IUserService
{
public:
    virtual ~IUserService() = default;

    virtual Task<> ResetPassword(QString email) = 0;
    virtual Task<> ChangePassword(QString oldPassword, QString newPassword, QString confirmation) = 0;
    virtual Task<Profile> ChangeEmail(QString newEmail) = 0;
    virtual Task<Profile> ChangeName(QString firstName, QString lastName) = 0;
    virtual Task<std::vector<PendingUser>> PendingUsers() = 0;
    virtual Task<std::vector<AuthorizedUser>> AuthorizedUsers(qint64 porchletId) = 0;
    virtual Task<bool> Invite(qint64 porchletId, QString email) = 0;
    // It takes both ids, while an invitation is revoked by its own id alone.
    virtual Task<> RevokeAuthorization(qint64 porchletId, qint64 authorizationId) = 0;
    virtual Task<> RevokeInvitation(qint64 invitationId) = 0;
};

} // namespace Pevra
