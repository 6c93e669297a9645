#pragma once

#include "Pevra.App/Models/WirelessNetworkModel.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// Lists the networks that the device sees and takes the one that it is to join.
class NetworkSetupViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_LIST(std::shared_ptr<WirelessNetworkModel>, WirelessNetworks)
    PEVRA_OBJECT(WirelessNetworkModel, SelectedWirelessNetwork)
    /// What the device says went wrong with the network that an earlier pass gave it; empty when nothing did.
    PEVRA_PROPERTY(QString, DeviceReport)
    /// Takes the chosen item.
    PEVRA_COMMAND(WirelessNetworkChanged, _choose)

    using SetupViewModelBase::SetupViewModelBase;

    void Initialize(const std::any& parameter) override;

private:
    void _choose(std::shared_ptr<WirelessNetworkModel> network);
};

} // namespace Pevra
