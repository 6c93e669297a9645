#include "MotionSettingsMenuViewModel.h"
#include "MotionZones2ViewModel.h"
#include "MotionZonesViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"
#include "Pevra.App/Pages.h"
#include "SmartAlertViewModel.h"

namespace Pevra {

void AddMotionPages(ViewModelActivator& pages)
{
    pages.Add<MotionSettingsMenuViewModel>(Pages::MotionSettingsMenuPage);
    pages.Add<SmartAlertViewModel>(Pages::SmartAlertPage);
    pages.Add<MotionZonesViewModel>(Pages::MotionZonesPage);
    pages.Add<MotionZones2ViewModel>(Pages::MotionZones2Page);
}

} // namespace Pevra
