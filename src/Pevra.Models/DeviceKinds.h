#pragma once

#include <QString>

namespace Pevra {

/// The tests of a device's kind code. Each screen keeps the sort of test that it was made with:
/// - a family test asks how the kind begins, in any letter case, so that a later model belongs to its family;
/// - a model test asks whether it begins with a family's model prefix, and a kind test whether it is one of the
///   codes named; both compare letter for letter, so a caller for which any letter case counts passes the kind
///   lower-cased.
/// The codes known are "porchlet", "doorbell", "doorbell_v3", "hwb_v1", "hwb_v2", "mounto_cam", "mounto_cam_v3",
/// "chime" and "chime_max". A kind of no family is a battery doorbell.
namespace DeviceKinds {

/// A hard-wired doorbell, which has drawn motion zones and an in-home chime: "hwb…".
inline bool IsHardWiredFamily(const QString& kind)
{
    return kind.startsWith(u"hwb", Qt::CaseInsensitive);
}

/// A wall-mount camera: "mounto_cam…".
inline bool IsMountoCamFamily(const QString& kind)
{
    return kind.startsWith(u"mounto_cam", Qt::CaseInsensitive);
}

/// "chime…".
inline bool IsChimeFamily(const QString& kind)
{
    return kind.startsWith(u"chime", Qt::CaseInsensitive);
}

/// A battery doorbell of a named model: "doorbell…".
inline bool IsDoorbellFamily(const QString& kind)
{
    return kind.startsWith(u"doorbell", Qt::CaseInsensitive);
}

/// A hard-wired model's code, "hwb_" and the model.
inline bool IsHardWiredModel(const QString& kind)
{
    return kind.startsWith(u"hwb_");
}

/// "hwb_v1" or "hwb_v2".
inline bool IsHardWiredKind(const QString& kind)
{
    return kind == u"hwb_v1" || kind == u"hwb_v2";
}

/// "mounto_cam" or "mounto_cam_v3".
inline bool IsMountoCamKind(const QString& kind)
{
    return kind == u"mounto_cam" || kind == u"mounto_cam_v3";
}

/// "chime", the chime without the larger model.
inline bool IsPlainChimeKind(const QString& kind)
{
    return kind == u"chime";
}

/// "chime" or "chime_max".
inline bool IsChimeKind(const QString& kind)
{
    return IsPlainChimeKind(kind) || kind == u"chime_max";
}

/// "porchlet", the first doorbell.
inline bool IsPorchletKind(const QString& kind)
{
    return kind == u"porchlet";
}

} // namespace DeviceKinds

} // namespace Pevra
