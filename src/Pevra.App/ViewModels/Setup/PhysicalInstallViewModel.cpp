/*
 * Picks the installation clip from the chime answer held in the shared attempt, and steps back
 * when that answer is no longer one of the two that the power kit page gives.
 */
#include "PhysicalInstallViewModel.h"

namespace Pevra {

PhysicalInstallViewModel::PhysicalInstallViewModel(std::shared_ptr<Messenger> messenger,
                                                   std::shared_ptr<IFrameLocator> frame,
                                                   std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                                   std::shared_ptr<PevraVideos> videos)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)), _videos(std::move(videos))
{}

void PhysicalInstallViewModel::_load()
{
    // Only the two unset values select a clip; every other chime type takes the default branch,
    // which sets no InstallVideoUri because the page is being left.
    switch (Model->ChimeType) {
    case ChimeType::NotSetEuPowerKit:
        InstallVideoUri = _videos->Uri("InstallHwbv1WFuse").toString();
        break;
    case ChimeType::NotSet:
        InstallVideoUri = _videos->Uri("InstallHwbv1").toString();
        break;
    default:
        // The user comes back from a later page, whose choice has replaced that answer.
        Workflow->MoveBack(Pages::PhysicalInstallPage, Model);
    }
}

} // namespace Pevra

#include "moc_PhysicalInstallViewModel.cpp"
