#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Pevra {

/// A past event and its recording.
struct HistoryEntry
{
    quint64 Id = 0;
    bool Answered = false;
    QDateTime Created;
    QString PorchletDescription;
    qint64 PorchletId = 0;
    /// "ding", "motion" or "on_demand".
    QString Kind;
    /// "ready" once it can be played.
    QString RecordingStatus;
    QString RecordingUrl;
    std::optional<QDateTime> RecordingExpiresAt;
    bool IsFavorite = false;
};

} // namespace Pevra
