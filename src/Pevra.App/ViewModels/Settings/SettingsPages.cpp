/*
 * Registers the view model that belongs to each page of a device's settings, so that the activator
 * can pair them by page identifier. A new settings page needs its line here as well as its
 * include.
 */
#include "ChimeLinkedPorchletsViewModel.h"
#include "ChimeSettingsViewModel.h"
#include "DeviceHistoryViewModel.h"
#include "DeviceLocationViewModel.h"
#include "DeviceSettingsViewModel.h"
#include "DeviceViewModel.h"
#include "DoorbellKitViewModel.h"
#include "InstallationViewModel.h"
#include "LiveViewSettingsViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"
#include "PorchletLinkedChimesViewModel.h"
#include "VideoOnDemandViewModel.h"

namespace Pevra {

void AddSettingsPages(ViewModelActivator& pages)
{
    pages.Add<DeviceViewModel>(Pages::DevicePage);
    pages.Add<DeviceHistoryViewModel>(Pages::DeviceHistoryPage);
    pages.Add<DeviceSettingsViewModel>(Pages::DeviceSettingsPage);
    pages.Add<DeviceLocationViewModel>(Pages::DeviceLocationPage);
    pages.Add<LiveViewSettingsViewModel>(Pages::LiveViewSettingsPage);
    pages.Add<DoorbellKitViewModel>(Pages::DoorbellKitPage);
    pages.Add<InstallationViewModel>(Pages::InstallationPage);
    // This view model accepts a missing device, whereas the ones for installation and for linked
    // chimes of a doorbell unwrap theirs at once and must be opened with a PevraDevice pointer.
    pages.Add<VideoOnDemandViewModel>(Pages::VideoOnDemandPage);
    pages.Add<ChimeSettingsViewModel>(Pages::ChimeSettingsPage);
    pages.Add<ChimeLinkedPorchletsViewModel>(Pages::ChimeLinkedPorchletsPage);
    pages.Add<PorchletLinkedChimesViewModel>(Pages::PorchletLinkedChimesPage);
}

} // namespace Pevra
