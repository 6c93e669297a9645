#pragma once

#include "Pevra.Contracts/IDeviceNetworkService.h"
#include "Pevra.Toolkit/Logger.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// Proves the link to the device by reading its configuration, then asks which networks it sees.
class SetupProgressViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    /// True until the reads have failed, as the page is working from the start.
    PEVRA_PROPERTY(bool, IsProcessing, true)
    PEVRA_PROPERTY(bool, IsConnecting)
    PEVRA_PROPERTY(bool, IsConnected)
    PEVRA_PROPERTY(bool, IsNetworkListReceived)
    PEVRA_COMMAND(Load, _load)

    SetupProgressViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                           std::shared_ptr<IDeviceSetupWorkflow> workflow,
                           std::shared_ptr<IDeviceNetworkService> deviceNetworkService);

private:
    Task<> _load();
    Task<bool> _readConfiguration();
    /// True when the device answered at all, if only with an empty list, which the next page reports.
    Task<bool> _readNetworks();

    Logger _log{"SetupProgressViewModel"};
    const std::shared_ptr<IDeviceNetworkService> _deviceNetworkService;
};

} // namespace Pevra
