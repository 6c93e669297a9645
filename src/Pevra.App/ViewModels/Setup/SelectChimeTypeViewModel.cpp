/*
 * Records the chime answer in the attempt and moves the wizard on, answering for the user where
 * the power kit page has already settled the matter.
 */
#include "SelectChimeTypeViewModel.h"

namespace Pevra {

SelectChimeTypeViewModel::SelectChimeTypeViewModel(std::shared_ptr<Messenger> messenger,
                                                   std::shared_ptr<IFrameLocator> frame,
                                                   std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                                   std::shared_ptr<PevraVideos> videos)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)), _videos(std::move(videos))
{}

void SelectChimeTypeViewModel::_load()
{
    // An attempt that arrives with NotSetEuPowerKit is changed to None and sent forward. Coming
    // back to this page then finds None, so it steps back once more instead of sending the user
    // forward again.
    if (Model->ChimeType == ChimeType::NotSetEuPowerKit)
        _choose(ChimeType::None);
    else if (Model->ChimeType == ChimeType::None)
        Workflow->MoveBack(Pages::SelectChimeTypePage, Model);
}

void SelectChimeTypeViewModel::_choose(ChimeType type)
{
    Model->ChimeType = type;
    Workflow->MoveNext(Pages::SelectChimeTypePage, Model);
}

void SelectChimeTypeViewModel::_launchTypeVideo()
{
    PlayVideo = true;
    ChimeTypeVideoUri = _videos->Uri("InstallHwbv1ChimeSelection").toString();
}

} // namespace Pevra

#include "moc_SelectChimeTypeViewModel.cpp"
