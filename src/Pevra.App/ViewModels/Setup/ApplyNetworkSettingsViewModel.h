#pragma once

#include "Pevra.Contracts/IDeviceSetupService.h"
#include "Pevra.Toolkit/Logger.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// Writes the home network to the device, tells the cloud, and waits until the device has reached it.
/// Meanwhile this machine loses the device's network and regains the internet, so every call is simply repeated.
class ApplyNetworkSettingsViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsProcessing, true)
    /// How many of the three phases are behind.
    PEVRA_PROPERTY(int, PhasesDone)
    PEVRA_COMMAND(Load, _load)

    ApplyNetworkSettingsViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                  std::shared_ptr<IDeviceSetupWorkflow> workflow,
                                  std::shared_ptr<IDeviceSetupService> deviceSetupService);

private:
    using Call = Task<bool> (IDeviceSetupService::*)(std::shared_ptr<SetupAttempt>);

    Task<> _load();
    Task<bool> _runPhases();
    /// False when the tries are spent, or at the first failed one after the page was left.
    Task<bool> _repeat(Call call, QString errorLine);

    Logger _log{"ApplyNetworkSettingsViewModel"};
    const std::shared_ptr<IDeviceSetupService> _deviceSetupService;
};

} // namespace Pevra
