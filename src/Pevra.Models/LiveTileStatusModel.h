#pragma once

#include <QDateTime>

#include <optional>

namespace Pevra {

/// What the live tile remembers between runs.
struct LiveTileStatusModel
{
    int NewItems = 0;
    /// The newest history entry that has been counted.
    quint64 LastHistoryItemId = 0;
    std::optional<QDateTime> LastUpdate;
};

} // namespace Pevra
