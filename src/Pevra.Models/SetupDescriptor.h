#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Pevra {

/// The cloud's record of one set-up.
struct SetupDescriptor
{
    qint64 Id = 0;
    qint64 UserId = 0;
    bool ChangedOwner = false;
    QString PorchletDescription;
    QString PorchletDeviceId;
    std::optional<bool> PorchletOutdated;
    /// A secret, which the set-up writes into the device.
    QString PorchletSecretKey;
    QString PorchletTimeZone;
    bool IsFirst = false;
    QString MetadataFirstTime;
    QString Status;
    QDateTime Created;
    QDateTime Updated;
};

} // namespace Pevra
