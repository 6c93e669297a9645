#pragma once

#include <QDateTime>

#include <set>
#include <vector>

namespace Pevra::Sandbox {

enum class EventKind { Press, Motion, LiveView };

/// One way of reaching a device's call.
struct CallEndpoint
{
    /// "sip:bell@127.0.0.1:5061;transport=tls".
    QString Uri;
    int Port = 0;
    QString Transport = "tls";
    int Timeout = 10;
};

/// Something that happened at a device: in progress at first, then part of the history.
struct Event
{
    quint64 Id = 0;
    qint64 DeviceId = 0;
    EventKind Kind = EventKind::Press;
    QDateTime Created;
    bool IsAnswered = false;
    bool IsFavorite = false;
    /// Of the finished event; empty when it left no recording.
    QString RecordingStatus = "ready";
    /// Its recording has a public page.
    bool IsShared = false;

    /// The accounts that are told of it.
    std::set<qint64> Audience;
    /// In the order in which they are to be tried. The first also gives the event's "sip_to".
    std::vector<CallEndpoint> Endpoints;
    /// Null once it has been hung up.
    QDateTime ActiveUntil;
};

} // namespace Pevra::Sandbox
