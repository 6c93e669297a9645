/*
 * Ties each page of the set-up wizard to the view model type that serves it, in one function that
 * fills the activator it is given.
 */
#include "AdvancedNetworkViewModel.h"
#include "ApplyNetworkSettingsViewModel.h"
#include "ChimeSetupPulseViewModel.h"
#include "ChimeSetupResetViewModel.h"
#include "ChimeSetupStartViewModel.h"
#include "DeviceNameViewModel.h"
#include "DeviceSetupStartViewModel.h"
#include "NetworkSetupViewModel.h"
#include "Pevra.App/Common/ViewModelActivator.h"
#include "PhysicalInstallViewModel.h"
#include "RetrySetupViewModel.h"
#include "SelectChimeTypeViewModel.h"
#include "SelectHwbPowerKitViewModel.h"
#include "SetupAddUserViewModel.h"
#include "SetupCompleteViewModel.h"
#include "SetupProgressViewModel.h"
#include "SetupStepOneViewModel.h"
#include "WifiInstructionViewModel.h"
#include "WifiPasswordViewModel.h"

namespace Pevra {

// Each page and each type appears once, and Add is instantiated with the type, so a new page needs
// both a line here and its header above. The page has to be the one that the view model itself
// names to the workflow, as SetupProgressViewModel does with SetupProgressPage; with two of them
// swapped, the workflow would be told of a page other than the one shown.
void AddSetupPages(ViewModelActivator& pages)
{
    pages.Add<DeviceSetupStartViewModel>(Pages::DeviceSetupStartPage);
    pages.Add<DeviceNameViewModel>(Pages::DeviceNamePage);
    pages.Add<SetupStepOneViewModel>(Pages::SetupStepOnePage);
    pages.Add<WifiInstructionViewModel>(Pages::WifiInstructionPage);
    pages.Add<SetupProgressViewModel>(Pages::SetupProgressPage);
    pages.Add<NetworkSetupViewModel>(Pages::NetworkSetupPage);
    pages.Add<WifiPasswordViewModel>(Pages::WifiPasswordPage);
    // The password page opens this one directly through the frame, not by a workflow step.
    pages.Add<AdvancedNetworkViewModel>(Pages::AdvancedNetworkPage);
    pages.Add<ApplyNetworkSettingsViewModel>(Pages::ApplyNetworkSettingsPage);
    pages.Add<SetupAddUserViewModel>(Pages::SetupAddUserPage);
    pages.Add<SetupCompleteViewModel>(Pages::SetupCompletePage);
    pages.Add<RetrySetupViewModel>(Pages::RetrySetupPage);
    pages.Add<ChimeSetupStartViewModel>(Pages::ChimeSetupStartPage);
    pages.Add<ChimeSetupPulseViewModel>(Pages::ChimeSetupPulsePage);
    pages.Add<ChimeSetupResetViewModel>(Pages::ChimeSetupResetPage);
    pages.Add<SelectHwbPowerKitViewModel>(Pages::SelectHwbPowerKitPage);
    pages.Add<PhysicalInstallViewModel>(Pages::PhysicalInstallPage);
    pages.Add<SelectChimeTypeViewModel>(Pages::SelectChimeTypePage);
}

} // namespace Pevra
