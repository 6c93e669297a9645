#pragma once

#include "Pevra.Models/AuthorizedUser.h"
#include "Pevra.Models/PendingUser.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// Somebody who may use a device, or has been invited to.
class SharedUserModel : public ObservableObject
{
    Q_OBJECT

public:
    /// Empty for an invitation.
    PEVRA_PROPERTY(QString, Name)
    PEVRA_PROPERTY(QString, Email)
    PEVRA_PROPERTY(bool, IsOwner)
    PEVRA_PROPERTY(bool, IsPending)

    explicit SharedUserModel(const AuthorizedUser& user);
    explicit SharedUserModel(const PendingUser& invitation);

    /// Of the authorisation or the invitation.
    const qint64 Id;
};

} // namespace Pevra
