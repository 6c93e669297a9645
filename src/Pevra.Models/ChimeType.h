#pragma once

namespace Pevra {

/// The in-home chime that is wired to a hard-wired doorbell. The negative values mean "not chosen yet".
enum class ChimeType { NotSetEuPowerKit = -2, NotSet = -1, Mechanical = 0, Digital = 1, None = 2 };

} // namespace Pevra
