#pragma once

#include <QDateTime>
#include <QString>

namespace Pevra {

/// An invitation that has not been accepted yet.
struct PendingUser
{
    qint64 Id = 0;
    QDateTime Created;
    QString InvitedEmail;
};

} // namespace Pevra
