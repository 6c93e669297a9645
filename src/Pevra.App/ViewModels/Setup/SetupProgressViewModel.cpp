/*
 * Polls the device until it answers. _load reads the configuration first and asks for the networks
 * only when that has succeeded; both results go into the attempt for later pages. A read that
 * throws is logged and tried again, up to MaxTries. When either stage fails, the user is offered a
 * fresh start.
 */
#include "SetupProgressViewModel.h"

#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Clock.h"

namespace Pevra {

namespace {

constexpr int MaxTries = 10;
/// Long, since this machine may still be switching to the device's network.
constexpr Duration ConfigurationPause = 10s;
// The link has been proved by the time this is used, and ten tries add only about 100 ms of
// pauses.
constexpr Duration NetworkListPause = 10ms;

} // namespace

SetupProgressViewModel::SetupProgressViewModel(std::shared_ptr<Messenger> messenger,
                                               std::shared_ptr<IFrameLocator> frame,
                                               std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                               std::shared_ptr<IDeviceNetworkService> deviceNetworkService)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)),
      _deviceNetworkService(std::move(deviceNetworkService))
{}

Task<> SetupProgressViewModel::_load()
{
    // Set again for a reload, since an earlier failure has cleared it.
    IsProcessing = true;
    if (co_await _readConfiguration() && co_await _readNetworks()) {
        Workflow->MoveNext(Pages::SetupProgressPage, Model);
        co_return;
    }
    IsProcessing = false;
    co_await OfferToStartOver(
        Resources::Text("SetupProgressViewModel__load_We_were_not_able_to_establish_a_connection_to_your_device_"),
        Resources::Text("PevraCodeString_Setup_Wizard"), Resources::Text("SetupProgressViewModel__load_Start_Over"));
}

Task<bool> SetupProgressViewModel::_readConfiguration()
{
    const auto connecting = Busy(IsConnecting);
    for (int tries = 0; tries < MaxTries; ++tries) {
        try {
            Model->NetworkConfiguration = co_await _deviceNetworkService->NetworkConfiguration();
            IsConnected = Model->NetworkConfiguration.has_value();
        } catch (const std::exception& error) {
            _log.Info(error, "Error attempting to read device network configuration");
        }
        if (IsConnected)
            co_return true;
        // The pause stands outside the handler, where C++ allows no co_await. It follows the last
        // try too, so ten failures take at least 100 seconds before the dialog appears.
        co_await Delay(ConfigurationPause);
    }
    co_return false;
}

Task<bool> SetupProgressViewModel::_readNetworks()
{
    // Kept apart from IsNetworkListReceived, since an empty list is an answer yet does not end the
    // loop: ten empty lists return true, ten exceptions return false.
    bool hasAnswered = false;
    for (int tries = 0; tries < MaxTries; ++tries) {
        try {
            Model->Networks = co_await _deviceNetworkService->Networks();
            hasAnswered = true;
            IsNetworkListReceived = !Model->Networks.empty();
        } catch (const std::exception& error) {
            _log.Info(error, "Error attempting to read wireless network list");
        }
        if (IsNetworkListReceived)
            break;
        co_await Delay(NetworkListPause);
    }
    co_return hasAnswered;
}

} // namespace Pevra

#include "moc_SetupProgressViewModel.cpp"
