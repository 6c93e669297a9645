/*
 * Carries the last part of a set-up through three phases: the device takes its settings, the cloud
 * completes the set-up, and the result is checked for validity. _runPhases puts them in order and
 * _repeat retries each call. _load then moves the workflow on, or offers to start over when a
 * phase that counts has failed.
 */
#include "ApplyNetworkSettingsViewModel.h"

#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Clock.h"

namespace Pevra {

namespace {

// Each phase has its own 60 tries. If all fail, the pauses alone add up to 60 seconds, on top of
// the time the calls take.
constexpr int MaxTries = 60;
constexpr Duration Pause = 1s;

} // namespace

ApplyNetworkSettingsViewModel::ApplyNetworkSettingsViewModel(std::shared_ptr<Messenger> messenger,
                                                             std::shared_ptr<IFrameLocator> frame,
                                                             std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                                             std::shared_ptr<IDeviceSetupService> deviceSetupService)
    : SetupViewModelBase(std::move(messenger), std::move(frame), std::move(workflow)),
      _deviceSetupService(std::move(deviceSetupService))
{}

Task<> ApplyNetworkSettingsViewModel::_load()
{
    if (co_await _runPhases()) {
        Workflow->MoveNext(Pages::ApplyNetworkSettingsPage, Model);
        co_return;
    }
    IsProcessing = false;
    co_await OfferToStartOver(
        Resources::Text(
            "ApplyNetworkSettingsViewModel__abort_Something_went_wrong__Let_s_go_back_a_few_steps_and_try_again_"),
        Resources::Text("ApplyNetworkSettingsViewModel__abort_Setup_Wizard"),
        Resources::Text("PevraCodeString_Continue"));
}

Task<bool> ApplyNetworkSettingsViewModel::_runPhases()
{
    // A device that took its settings is still reported to the cloud when the user has left the page.
    const auto finishing = KeepAlive();

    // A failure here does not end the set-up while the page is open: the device may have taken its
    // settings although no answer came back. Once the page is left, it does.
    if (co_await _repeat(&IDeviceSetupService::ApplySettings, "Error on applying device settings")) {
        _log.Info("** Network config applied to device");
        if (!IsRetired())
            Workflow->SettingsTaken(Model);
    } else if (IsRetired())
        co_return false;
    else
        _log.Info("** Network configuration apparently not applied to device; continuing anyway just in case");
    PhasesDone = 1;

    // This phase has to succeed. Otherwise the validity check is skipped and PhasesDone stays at
    // 1.
    if (!co_await _repeat(&IDeviceSetupService::CompleteSetup, "Error completing setup")) {
        if (!IsRetired())
            _log.Info("** Unable to complete setup at Pevra API");
        co_return false;
    }
    _log.Info("** Setup complete with Pevra API");
    PhasesDone = 2;

    // PhasesDone remains 2 during this check; success shows as the move to the next page.
    const bool isValid = co_await _repeat(&IDeviceSetupService::IsValid, "Exception checking setup validity");
    if (!IsRetired()) {
        _log.Info(isValid ? "** Network setup valid - looks like setup was successful! :)"
                          : "** Network setup invalid after max tries; setup incomplete :(");
    }
    co_return isValid;
}

Task<bool> ApplyNetworkSettingsViewModel::_repeat(Call call, QString errorLine)
{
    for (int tries = 0; tries < MaxTries; ++tries) {
        try {
            // An answer of false and an exception both cost one try. Success returns at once,
            // without a pause.
            if (co_await std::invoke(call, _deviceSetupService, Model))
                co_return true;
        } catch (const std::exception& error) {
            _log.Error(error, errorLine);
        }
        // Tested only after a failed try, so a phase that begins after the user has left still
        // gets one call. That is how the cloud hears of a device that took its settings.
        if (IsRetired())
            break;
        // Waits outside the handler, since C++ allows no co_await inside a catch block.
        co_await Delay(Pause);
    }
    co_return false;
}

} // namespace Pevra

#include "moc_ApplyNetworkSettingsViewModel.cpp"
