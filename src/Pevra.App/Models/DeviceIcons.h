#pragma once

#include <QString>

/// How a device of each kind is drawn. A kind that is not known is drawn as a doorbell. The kind is compared letter for
/// letter; a caller for which any letter case counts passes it lower-cased.
namespace Pevra::DeviceIcons {

inline constexpr auto Hwbv1IconPath = "/Assets/Devices/icon_doorbell_wired.png";
inline constexpr auto DoorbellIconPath = "/Assets/Devices/icon_doorbell.png";
inline constexpr auto PorchletIconPath = "/Assets/Devices/icon_porchlet.png";
inline constexpr auto ChimeIconPath = "/Assets/Devices/icon_chime.png";
inline constexpr auto MountoCamIconPath = "/Assets/Devices/icon_mountocam.png";

/// The packaged address of the device's picture.
QString PathOf(const QString& kind);
/// The key of its icon in a menu.
QString KeyOf(const QString& kind);

} // namespace Pevra::DeviceIcons
