#pragma once

#include <QString>

namespace Pevra {

/// The signed-in user, and the features that the cloud grants the account.
struct Profile
{
    qint64 Id = 0;
    QString Email;
    QString FirstName;
    QString LastName;
    /// A secret: never logged, shown or stored in the clear.
    QString AuthenticationToken;
    bool SubscriptionsEnabled = false;
    bool MountoCamEnabled = false;
    bool Hwb_v1Enabled = false;
    bool VodEnabled = false;
    bool NwEnabled = false;
    bool PevraPlusEnabled = false;
};

} // namespace Pevra
