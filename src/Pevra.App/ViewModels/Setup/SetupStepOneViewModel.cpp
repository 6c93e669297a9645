/*
 * Asks the set-up service to begin the attempt, then picks a clip by the kind of device. A refusal
 * and an exception both end in IsConnectionFailed, and the clip is looked up after either.
 */
#include "SetupStepOneViewModel.h"

namespace Pevra {

SetupStepOneViewModel::SetupStepOneViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                             std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                             std::shared_ptr<IDeviceSetupService> deviceSetupService,
                                             std::shared_ptr<PevraVideos> videos)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)),
      _deviceSetupService(std::move(deviceSetupService)), _videos(std::move(videos))
{}

Task<> SetupStepOneViewModel::_load()
{
    IsConnectionFailed = false;
    try {
        // The guard lives inside the try block, so it is gone before the handler runs and before
        // the clip is looked up.
        const auto loading = Busy(IsLoading);
        IsConnectionFailed = !co_await _deviceSetupService->BeginSetup(Model);
    } catch (const std::exception& error) {
        _log.Error(error, "Exception initializing device setup");
        IsConnectionFailed = true;
    }
    if (const auto key = _videoKey(); !key.isEmpty())
        PressButtonUri = _videos->Uri(key).toString();
}

// A chime or a porchlet gives an empty key, for which _load leaves PressButtonUri as it is.
QString SetupStepOneViewModel::_videoKey() const
{
    if (IsDoorbellSetup)
        return "SetupAP_Doorbell";
    if (IsHwbv1Setup)
        return "SetupAP_HW";
    return IsMountoCamSetup ? "SetupAP_Mnc" : "";
}

} // namespace Pevra

#include "moc_SetupStepOneViewModel.cpp"
