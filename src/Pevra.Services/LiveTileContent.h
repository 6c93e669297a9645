#pragma once

#include "Pevra.Models/HistoryEntry.h"

#include <QDomDocument>

namespace Pevra {

/// What the live tile has to tell.
struct LiveTileContent
{
    bool IsLoggedIn = false;
    std::optional<HistoryEntry> Newest;
    int NewItems = 0;

    /// The tile in its square and its wide form.
    QDomDocument Document() const;
};

} // namespace Pevra
