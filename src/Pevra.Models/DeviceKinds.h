#pragma once

#include <QString>

namespace Pevra {

/// The families of devices, told apart by how a kind code begins, in any letter case.
/// A kind of none of these families is a battery doorbell.
namespace DeviceKinds {

/// A hard-wired doorbell, which has drawn motion zones and an in-home chime.
inline bool IsHardWired(const QString& kind)
{
    return kind.startsWith("hwb", Qt::CaseInsensitive);
}

inline bool IsMountoCam(const QString& kind)
{
    return kind.startsWith("mounto_cam", Qt::CaseInsensitive);
}

inline bool IsChime(const QString& kind)
{
    return kind.startsWith("chime", Qt::CaseInsensitive);
}

} // namespace DeviceKinds

} // namespace Pevra
