#pragma once

#include <QString>

namespace Pevra {

/// What every shape of a device has, so that lists and link pages can treat them alike.
struct IPevraDevice
{
    /// The id in the cloud.
    qint64 Id = 0;
    /// The hardware identifier.
    QString DeviceId;
    /// The name that the user gave it.
    QString Description;
    /// The kind code; see DeviceKinds.
    QString Kind;
};

} // namespace Pevra
