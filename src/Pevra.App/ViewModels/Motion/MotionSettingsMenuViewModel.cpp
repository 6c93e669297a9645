#include "MotionSettingsMenuViewModel.h"

#include "Pevra.App/Pages.h"
#include "Pevra.Models/DeviceKinds.h"

namespace Pevra {

MotionSettingsMenuViewModel::MotionSettingsMenuViewModel(std::shared_ptr<Messenger> messenger,
                                                         std::shared_ptr<IFrameLocator> frame,
                                                         std::shared_ptr<PevraVideos> videos)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _videos(std::move(videos))
{}

void MotionSettingsMenuViewModel::Initialize(const std::any& parameter)
{
    _device = std::any_cast<std::shared_ptr<PevraDevice>>(parameter);
}

void MotionSettingsMenuViewModel::_zonesAndRange()
{
    const bool hasDrawnZones = DeviceKinds::IsHardWiredKind(_device->Kind.toLower());
    _frame->Current()->Navigate(hasDrawnZones ? Pages::MotionZones2Page : Pages::MotionZonesPage, _device);
}

void MotionSettingsMenuViewModel::_smartAlert()
{
    _frame->Current()->Navigate(Pages::SmartAlertPage, _device);
}

void MotionSettingsMenuViewModel::_tutorial()
{
    _frame->Current()->Navigate(Pages::VideoPage, _videos->Titled(PevraVideos::MotionTutorialVideoKey));
}

} // namespace Pevra

#include "moc_MotionSettingsMenuViewModel.cpp"
