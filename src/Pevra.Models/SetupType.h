#pragma once

namespace Pevra {

/// The kind of device that is being set up.
enum class SetupType { Porchlet, Doorbell, Chime, MountoCam, HWBV_1 };

} // namespace Pevra
