/*
 * Reads from the session's profile which optional kinds of device the start page may offer.
 */
#include "DeviceSetupStartViewModel.h"

namespace Pevra {

DeviceSetupStartViewModel::DeviceSetupStartViewModel(std::shared_ptr<Messenger> messenger,
                                                     std::shared_ptr<IFrameLocator> frame,
                                                     std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                                     std::shared_ptr<ISessionService> sessionService)
    : PevraViewModelBase(std::move(messenger), std::move(frame)), _workflow(std::move(workflow))
{
    // The profile is read once and the service is not kept, so a later change to it does not reach
    // an open page. Without a profile neither flag is touched.
    if (const auto profile = sessionService->Profile()) {
        EnableMountoCam = profile->MountoCamEnabled;
        EnableHwb_v1 = profile->Hwb_v1Enabled;
    }
}

} // namespace Pevra

#include "moc_DeviceSetupStartViewModel.cpp"
