#include "DeviceIcons.h"

#include "Pevra.Models/DeviceKinds.h"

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
    if (DeviceKinds::IsChime(kind))
        return {ChimeIconPath, "ChimeIcon"};
    if (DeviceKinds::IsMountoCam(kind))
        return {MountoCamIconPath, "MountoCamIcon"};
    if (DeviceKinds::IsHardWired(kind))
        return {Hwbv1IconPath, "DoorbellIcon"};
    return {kind.compare("porchlet", Qt::CaseInsensitive) == 0 ? PorchletIconPath : DoorbellIconPath, "DoorbellIcon"};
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
