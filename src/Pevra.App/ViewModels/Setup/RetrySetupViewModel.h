/*
 * Links a page about the device's light to the wizard. Loading awaits the set-up service's Retry
 * for the attempt; three of the light patterns then go through _select, which raises one cause
 * flag and shows its text. The spinning light shows no explanation and shares its handler with
 * Continue, so both go to the workflow's restart point, while Cancel aborts the attempt.
 */
#pragma once

#include "Pevra.Contracts/IDeviceSetupService.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// After a failure: asks what the device's light does, says what that means, and leads back into the wizard.
class RetrySetupViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, SelectionMade)
    PEVRA_PROPERTY(bool, IsWifiPwBad)
    PEVRA_PROPERTY(bool, IsInternetConnection)
    PEVRA_PROPERTY(bool, IsDoorbellWifiConnection)
    /// The explanation of the chosen light pattern.
    PEVRA_PROPERTY(QString, SelectedError)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(Continue, _restart)
    PEVRA_COMMAND(Cancel, _cancel)
    PEVRA_COMMAND(TopFlashingWhite, _topFlashingWhite)
    PEVRA_COMMAND(RightFlashingWhite, _rightFlashingWhite)
    PEVRA_COMMAND(LeftFlashingWhite, _leftFlashingWhite)
    PEVRA_COMMAND(SpinningWhite, _restart)
    PEVRA_COMMAND(Troubleshooting, _troubleshooting)

    RetrySetupViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                        std::shared_ptr<IDeviceSetupWorkflow> workflow,
                        std::shared_ptr<IDeviceSetupService> deviceSetupService);

private:
    Task<> _load() { return _deviceSetupService->Retry(Model); }
    void _restart() { Workflow->GoToRestartPoint(Model); }
    void _cancel() { Workflow->Abort(Model); }
    void _topFlashingWhite() { _select(IsWifiPwBad, "RetrySetupPage_WrongPassword"); }
    void _rightFlashingWhite() { _select(IsInternetConnection, "RetrySetupPage_NoInternet"); }
    void _leftFlashingWhite() { _select(IsDoorbellWifiConnection, "RetrySetupPage_NotJoined"); }
    // The cause has to be one of this object's three flags, since it is matched by address; any
    // other Property would leave all three false.
    void _select(const Property<bool>& cause, const QString& explanationKey);
    void _troubleshooting();
    const std::shared_ptr<IDeviceSetupService> _deviceSetupService;
};

} // namespace Pevra
