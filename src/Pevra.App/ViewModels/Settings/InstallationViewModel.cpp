/*
 * Picks the installation video that fits the device the page was opened with. Initialize sorts the
 * device's kind into flags and loads a first video; both wiring commands run through _pick, which
 * sets the wiring flags and loads the video again. _videoKey reads nothing but these flags, so
 * they have to be set before it is called.
 */
#include "InstallationViewModel.h"

#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Models/PevraDevice.h"

namespace Pevra {

InstallationViewModel::InstallationViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                             std::shared_ptr<PevraVideos> videos)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _videos(std::move(videos))
{}

void InstallationViewModel::Initialize(const std::any& parameter)
{
    const auto kind = ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value()->Kind;
    IsChime = DeviceKinds::IsPlainChimeKind(kind);
    IsMountoCam = DeviceKinds::IsMountoCamKind(kind);
    IsHwb = DeviceKinds::IsHardWiredKind(kind);
    // What remains after the three tests counts as a battery doorbell, so a kind that none of them
    // knows ends up here too.
    IsDoorbell = !IsChime && !IsMountoCam && !IsHwb;
    InstallVideoUri = _videos->Uri(_videoKey());
}

void InstallationViewModel::_pick(bool isWired)
{
    IsWiredDoorbell = isWired;
    IsWirelessDoorbell = !isWired;
    InstallVideoUri = _videos->Uri(_videoKey());
    Autoplay = true;
}

QString InstallationViewModel::_videoKey() const
{
    if (IsChime)
        return "InstallChime";
    if (IsMountoCam)
        return "InstallMounto";
    if (IsHwb)
        return "InstallHwbv1";
    // Initialize sets neither wiring flag, so a battery doorbell shows the wired video until the
    // user picks.
    return IsWirelessDoorbell ? "InstallDoorbellWireless" : "InstallDoorbellWired";
}

} // namespace Pevra

#include "moc_InstallationViewModel.cpp"
