#pragma once

#include "Pevra.Models/Ding.h"
#include "Pevra.Models/Media.h"
#include "Pevra.Models/Statistics.h"
#include "Pevra.Toolkit/Task.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace Pevra {

/// Events, their calls and their recordings. An operation fails with its request unless it says otherwise.
class IDingService
{
public:
    virtual ~IDingService() = default;

    /// Where the recording is played from. The address carries the session's token.
    virtual QUrl RecordingUri(quint64 id) = 0;
    /// Has the cloud keep the recording, and gives its public page; none when that cannot be done.
    virtual Task<std::optional<QUrl>> ShareUri(quint64 id) = 0;
    virtual Task<Media> Recording(quint64 id) = 0;
    /// The events in progress; empty when they cannot be fetched or read.
    virtual Task<std::vector<Ding>> Active() = 0;
    /// None when it cannot be fetched or read.
    virtual Task<std::optional<Ding>> Get(quint64 id) = 0;
    /// Whether the event was removed from the history.
    virtual Task<bool> Delete(quint64 id) = 0;
    virtual Task<> Hangup(quint64 id) = 0;
    virtual Task<> Statistics(Pevra::Statistics statistics) = 0;
    /// Asks a device for a live view, which then arrives as an event.
    virtual Task<> InitiateVideoOnDemand(qint64 porchletId) = 0;
    virtual Task<> KeepAlive(quint64 id) = 0;
};

} // namespace Pevra
