#include "NetworkSetupViewModel.h"

#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

void NetworkSetupViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    WirelessNetworks = Map(Model->Networks, WirelessNetworkModel::FromWirelessNetwork);
    if (WirelessNetworks.IsEmpty()) {
        Spawn(OfferToStartOver(
            Resources::Text(
                "NetworkSetupViewModel_Initialize_We_were_unable_to_obtain_a_list_of_networks_from_your_device"),
            Resources::Text("PevraCodeString_Setup_Wizard"),
            Resources::Text("NetworkSetupViewModel_Initialize_Try_Again")));
    }
}

void NetworkSetupViewModel::_choose(std::shared_ptr<WirelessNetworkModel> network)
{
    SelectedWirelessNetwork = network;
    if (!network)
        return;
    Model->WirelessNetwork = network->Model;
    Workflow->MoveNext(network->IsOpen ? Pages::WifiPasswordPage : Pages::NetworkSetupPage, Model);
}

} // namespace Pevra

#include "moc_NetworkSetupViewModel.cpp"
