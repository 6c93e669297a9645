#include "DeviceIcons.h"

namespace Pevra {

namespace {

struct Look
{
    const char* Path;
    const char* Key;
};

Look LookOf(const QString& kind)
{
    using namespace DeviceIcons;
    const auto code = kind.toLower();
    if (code == "chime" || code == "chime_max")
        return {ChimeIconPath, "ChimeIcon"};
    if (code == "mounto_cam" || code == "mounto_cam_v3")
        return {MountoCamIconPath, "MountoCamIcon"};
    if (code == "hwb_v1" || code == "hwb_v2")
        return {Hwbv1IconPath, "DoorbellIcon"};
    return {code == "porchlet" ? PorchletIconPath : DoorbellIconPath, "DoorbellIcon"};
}

} // namespace

QString DeviceIcons::PathOf(const QString& kind)
{
    return LookOf(kind).Path;
}

QString DeviceIcons::KeyOf(const QString& kind)
{
    return LookOf(kind).Key;
}

} // namespace Pevra
