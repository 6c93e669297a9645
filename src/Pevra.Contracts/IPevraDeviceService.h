#pragma once

#include "Pevra.Models/HistoryEntry.h"
#include "Pevra.Models/PevraDevice.h"
#include "Pevra.Toolkit/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace Pevra {

/// The account's devices and their history. Nothing is cached.
/// A list that cannot be fetched or read is logged and comes back empty; a refused write fails.
class IPevraDeviceService
{
public:
    virtual ~IPevraDeviceService() = default;

    /// Own doorbells, shared doorbells, chimes, cameras.
    virtual Task<std::vector<std::shared_ptr<PevraDevice>>> List() = 0;
    /// As List, but none when the list cannot be fetched or read, for a page that tells the user so.
    virtual Task<std::optional<std::vector<std::shared_ptr<PevraDevice>>>> ListIfRead() = 0;
    /// The recent events of all devices.
    virtual Task<std::vector<HistoryEntry>> History() = 0;
    /// The recent events of one device. Unlike the other lists, it fails when it cannot be fetched or read.
    virtual Task<std::vector<HistoryEntry>> History(qint64 id) = 0;
    /// Without `olderThanId`, the first page.
    virtual Task<std::vector<HistoryEntry>> PagedHistory(int count, std::optional<quint64> olderThanId) = 0;
    virtual Task<std::vector<HistoryEntry>> PagedHistory(qint64 id, int count, std::optional<quint64> olderThanId) = 0;
    /// Saves the name and settings, as they are at the call, of a doorbell or camera.
    /// For a hard-wired doorbell without three whole zones it fails and sends nothing.
    virtual Task<> Update(std::shared_ptr<PevraDevice> device) = 0;
    /// Saves the address and coordinates.
    virtual Task<> UpdateLocation(std::shared_ptr<PevraDevice> device) = 0;
    virtual Task<> Delete(qint64 id) = 0;
    virtual Task<> SubscribeAlerts(qint64 id) = 0;
    virtual Task<> UnsubscribeAlerts(qint64 id) = 0;
    virtual Task<> SubscribeMotions(qint64 id) = 0;
    virtual Task<> UnsubscribeMotions(qint64 id) = 0;
};

} // namespace Pevra
