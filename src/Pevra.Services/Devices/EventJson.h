#pragma once

#include "Pevra.Models/Ding.h"
#include "Pevra.Models/HistoryEntry.h"
#include "Pevra.Toolkit/Json.h"

namespace Pevra {

/// An event in progress. No member is required, but a number that does not read as one is thrown.
Ding ReadDing(const Json& json);
/// A past event, by the same rules.
HistoryEntry ReadHistoryEntry(const Json& json);

} // namespace Pevra
