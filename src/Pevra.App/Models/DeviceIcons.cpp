/*
 * Picks a picture and a menu icon for a device kind. Both public functions go through one lookup,
 * so they judge a kind alike.
 */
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
    if (DeviceKinds::IsChimeKind(kind))
        return {ChimeIconPath, "ChimeIcon"};
    if (DeviceKinds::IsMountoCamKind(kind))
        return {MountoCamIconPath, "MountoCamIcon"};
    // Wired kinds have a picture of their own but share the doorbell's menu key.
    if (DeviceKinds::IsHardWiredKind(kind))
        return {Hwbv1IconPath, "DoorbellIcon"};
    return {DeviceKinds::IsPorchletKind(kind) ? PorchletIconPath : DoorbellIconPath, "DoorbellIcon"};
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
