/*
 * Brings authorised users and open invitations into one kind of row.
 */
#include "SharedUserModel.h"

namespace Pevra {

SharedUserModel::SharedUserModel(const AuthorizedUser& user) : Id(user.Id)
{
    // Trimming leaves no stray space when the first or last name is missing.
    Name = QString(user.FirstName + ' ' + user.LastName).trimmed();
    Email = user.Email;
    IsOwner = user.IsOwner;
}

SharedUserModel::SharedUserModel(const PendingUser& invitation) : Id(invitation.Id)
{
    Email = invitation.InvitedEmail;
    IsPending = true;
}

} // namespace Pevra

#include "moc_SharedUserModel.cpp"
