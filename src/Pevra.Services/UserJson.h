#pragma once

#include "Pevra.Models/AuthorizedUser.h"
#include "Pevra.Models/PendingUser.h"
#include "Pevra.Toolkit/Json.h"

namespace Pevra {

/// A user who shares a device, and an invitation that waits. A number that does not read as one is thrown.
AuthorizedUser ReadAuthorizedUser(const Json& user);
PendingUser ReadPendingUser(const Json& invitation);

} // namespace Pevra
