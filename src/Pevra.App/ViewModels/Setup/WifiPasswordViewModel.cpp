/*
 * Shows the chosen network's name and writes the entered password, with the WEP details where they
 * apply, into the attempt before moving on.
 */
#include "WifiPasswordViewModel.h"

namespace Pevra {

void WifiPasswordViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    // A network must have been chosen by now, as value() throws when there is none.
    const auto& network = Model->WirelessNetwork.value();
    NetworkName = network.Ssid.value_or("");
    IsWep = network.Security == "wep";
}

void WifiPasswordViewModel::_continue()
{
    Model->WifiPassword = WifiPass.Get();
    if (IsWep)
        _storeWepSettings();
    Workflow->MoveNext(Pages::WifiPasswordPage, Model);
}

void WifiPasswordViewModel::_storeWepSettings()
{
    // The first chosen flag wins and the index counts from 1: with only WepIndex3 set, indexOf
    // gives 2 and 3 is stored. With none set, the attempt keeps its former index.
    const QList<bool> isChosen{WepIndex1, WepIndex2, WepIndex3, WepIndex4};
    if (isChosen.contains(true))
        Model->WepIndex = static_cast<int>(isChosen.indexOf(true)) + 1;
    if (WepModeOpen || WepModeShared)
        Model->WepMode = WepModeOpen ? "open" : "shared";
}

} // namespace Pevra

#include "moc_WifiPasswordViewModel.cpp"
