#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Pevra {

/// A user who has access to a device.
struct AuthorizedUser
{
    std::optional<QDateTime> Created;
    qint64 Id = 0;
    QString Email;
    bool IsOwner = false;
    QString FirstName;
    QString LastName;
};

} // namespace Pevra
