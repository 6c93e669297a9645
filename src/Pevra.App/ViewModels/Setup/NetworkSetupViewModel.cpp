/*
 * Shows the networks that the device found, together with the error it reported from an earlier
 * try, and passes the chosen one to the workflow. Initialize fills the list from the attempt and
 * offers to start over when it is empty.
 */
#include "NetworkSetupViewModel.h"

#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

namespace {

/// The device keeps the error that it met with the configuration it was last given.
QString ReportOf(const SetupAttempt& attempt)
{
    const auto& read = attempt.NetworkConfiguration;
    const auto& given = attempt.FinalConfiguration;
    // An error is reported only once a configuration has been given; before that, it cannot stem
    // from this attempt. Both an empty text and "none" mean no error.
    if (!read || !given || read->LastError.isEmpty() || read->LastError == "none")
        return {};
    const QString network = given->Client && given->Client->Wireless ? given->Client->Wireless->Ssid.value_or("") : "";
    // With a network called Home, "auth_failed" gives the wrong password text for Home; any other
    // error is quoted as the device worded it.
    return read->LastError == "auth_failed" ? Resources::Text("NetworkSetupPage_WrongPassword", network)
                                            : Resources::Text("NetworkSetupPage_DeviceError", network, read->LastError);
}

} // namespace

void NetworkSetupViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    WirelessNetworks = Map(Model->Networks, WirelessNetworkModel::FromWirelessNetwork);
    DeviceReport = ReportOf(*Model);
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
    // Set before the null test, so that a cleared selection is taken over too.
    SelectedWirelessNetwork = network;
    if (!network)
        return;
    Model->WirelessNetwork = network->Model;
    // An open network needs no password, so the workflow moves on as if from the password page,
    // which is thereby skipped.
    Workflow->MoveNext(network->IsOpen ? Pages::WifiPasswordPage : Pages::NetworkSetupPage, Model);
}

} // namespace Pevra

#include "moc_NetworkSetupViewModel.cpp"
