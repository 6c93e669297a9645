#pragma once

namespace Pevra {

/// What choosing an entry of an activity list does: it opens the recording, or it ticks the entry.
enum class HistoryDisplayMode { Normal, Selection };

} // namespace Pevra
