/*
 * Turns the light pattern that the user reports into one raised cause flag and its explanation
 * text, and opens the support page on request.
 */
#include "RetrySetupViewModel.h"

#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Launcher.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

RetrySetupViewModel::RetrySetupViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                         std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                         std::shared_ptr<IDeviceSetupService> deviceSetupService)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)),
      _deviceSetupService(std::move(deviceSetupService))
{}

void RetrySetupViewModel::_select(const Property<bool>& cause, const QString& explanationKey)
{
    // Addresses are compared, not values, so the flag passed as cause becomes true and the other
    // two false; a second choice leaves no earlier cause raised.
    for (auto* flag : {&IsWifiPwBad, &IsInternetConnection, &IsDoorbellWifiConnection})
        *flag = flag == &cause;
    SelectedError = Resources::Text(explanationKey);
    SelectionMade = true;
}

void RetrySetupViewModel::_troubleshooting()
{
    Launcher::Launch(QUrl(Deployment::Current().Web.Support));
}

} // namespace Pevra

#include "moc_RetrySetupViewModel.cpp"
