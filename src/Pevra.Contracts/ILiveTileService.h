#pragma once

#include "Pevra.Toolkit/Task.h"

namespace Pevra {

/// Keeps the live tile, with its unread count and newest events, up to date.
class ILiveTileService
{
public:
    virtual ~ILiveTileService() = default;

    /// Marks every event as seen.
    virtual Task<> ClearItems() = 0;
    virtual Task<> SetLiveTile() = 0;
};

} // namespace Pevra
