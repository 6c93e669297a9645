#include "UserJson.h"

#include "JsonReaders.h"

namespace Pevra {

AuthorizedUser ReadAuthorizedUser(const Json& user)
{
    return {.Created = Read::NullableDateTimeOffset(user, "created_at"),
            .Id = Read::Long(user, "id"),
            .Email = Read::String(user, "email"),
            .IsOwner = Read::Bool(user, "owner"),
            .FirstName = Read::String(user, "first_name"),
            .LastName = Read::String(user, "last_name")};
}

PendingUser ReadPendingUser(const Json& invitation)
{
    return {.Id = Read::Long(invitation, "id"),
            .Created = Read::Timestamp(invitation, "created_at"),
            .InvitedEmail = Read::String(invitation, "invited_email")};
}

} // namespace Pevra
