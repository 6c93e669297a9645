#pragma once

#include "Pevra.Contracts/IDeviceSetupService.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Timer.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// Opens the cloud's set-up record and asks whether the chime's light pulses, as it does in set-up mode.
class ChimeSetupPulseViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    /// Changes every second: the chime is drawn with its light off, then on.
    PEVRA_PROPERTY(bool, IsDefaultImage)
    PEVRA_PROPERTY(bool, IsLoading)
    PEVRA_PROPERTY(bool, IsLoaded)
    PEVRA_PROPERTY(bool, NoConnection)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(Continue, _continue)
    PEVRA_COMMAND(NotPulsing, _notPulsing)

    ChimeSetupPulseViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                             std::shared_ptr<IDeviceSetupWorkflow> workflow,
                             std::shared_ptr<IDeviceSetupService> deviceSetupService);

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;

private:
    Task<> _load();
    void _continue() { Workflow->MoveNext(Pages::ChimeSetupPulsePage, Model); }
    void _notPulsing() { _frame->Current()->Navigate(Pages::ChimeSetupResetPage, Model); }

    Logger _log{"ChimeSetupPulseViewModel"};
    Timer _pulse{1s, [this] { IsDefaultImage = !IsDefaultImage; }};
    const std::shared_ptr<IDeviceSetupService> _deviceSetupService;
};

} // namespace Pevra
