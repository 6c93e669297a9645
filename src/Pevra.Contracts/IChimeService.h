#pragma once

#include "Pevra.Models/LinkedPevraDevice.h"
#include "Pevra.Toolkit/Task.h"

#include <vector>

namespace Pevra {

/// Chimes and their links to doorbells and cameras.
/// A failed write is logged and fails; a list that cannot be had is logged and comes back empty.
class IChimeService
{
public:
    virtual ~IChimeService() = default;

    virtual Task<> PlaySound(qint64 id) = 0;
    virtual Task<> Update(qint64 id, QString name, qint64 volume) = 0;
    virtual Task<> Address(qint64 id, QString address, double longitude, double latitude) = 0;
    virtual Task<> Remove(qint64 id) = 0;
    /// The doorbells and cameras that are linked to the chime, then the others.
    virtual Task<std::vector<LinkedPevraDevice>> LinkedPorchlets(qint64 id) = 0;
    /// The chimes that are linked to the device, then the user's own other chimes.
    virtual Task<std::vector<LinkedPevraDevice>> LinkedChimes(qint64 porchletId) = 0;
    /// Creates a link that does not exist yet.
    virtual Task<> Link(qint64 chimeId, qint64 porchletId, bool callAlerts, bool motionAlerts, QString kind) = 0;
    virtual Task<> UpdateLink(qint64 chimeId, qint64 porchletId, bool callAlerts, bool motionAlerts, QString kind) = 0;
};

} // namespace Pevra
