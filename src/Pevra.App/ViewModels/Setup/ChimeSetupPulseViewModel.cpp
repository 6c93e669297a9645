/*
 * Starts the cloud's part of a chime's set-up while a timer makes the drawn light blink. The timer
 * runs from Initialize to Cleanup, independent of the load, whose outcome decides between IsLoaded
 * and NoConnection.
 */
#include "ChimeSetupPulseViewModel.h"

namespace Pevra {

ChimeSetupPulseViewModel::ChimeSetupPulseViewModel(std::shared_ptr<Messenger> messenger,
                                                   std::shared_ptr<IFrameLocator> frame,
                                                   std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                                   std::shared_ptr<IDeviceSetupService> deviceSetupService)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)),
      _deviceSetupService(std::move(deviceSetupService))
{}

void ChimeSetupPulseViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    _pulse.Start();
}

void ChimeSetupPulseViewModel::Cleanup()
{
    _pulse.Stop();
    SetupViewModelBase::Cleanup();
}

Task<> ChimeSetupPulseViewModel::_load()
{
    std::optional<SetupDescriptor> descriptor;
    try {
        // The guard ends with the try block, so loading is over before the outcome is published,
        // also after an exception.
        const auto loading = Busy(IsLoading);
        descriptor = co_await _deviceSetupService->BeginSetup(Model);
    } catch (const std::exception& error) {
        _log.Error(error, "Unable to initialize device setup");
    }
    // After a load exactly one of the two is set; any exception counts as no connection.
    IsLoaded = descriptor.has_value();
    NoConnection = !descriptor;
}

} // namespace Pevra

#include "moc_ChimeSetupPulseViewModel.cpp"
