#pragma once

#include "SetupViewModelBase.h"

namespace Pevra {

/// Takes the home network's password and, for WEP, the key's index and the mode of authentication.
class WifiPasswordViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, NetworkName)
    PEVRA_PROPERTY(QString, WifiPass)
    PEVRA_PROPERTY(bool, IsWep)
    PEVRA_PROPERTY(bool, WepIndex1, true)
    PEVRA_PROPERTY(bool, WepIndex2)
    PEVRA_PROPERTY(bool, WepIndex3)
    PEVRA_PROPERTY(bool, WepIndex4)
    PEVRA_PROPERTY(bool, WepModeOpen, true)
    PEVRA_PROPERTY(bool, WepModeShared)
    PEVRA_COMMAND(AdvancedSettings, _advancedSettings)
    PEVRA_COMMAND(Continue, _continue)

    using SetupViewModelBase::SetupViewModelBase;

    void Initialize(const std::any& parameter) override;

private:
    void _advancedSettings() { _frame->Current()->Navigate(Pages::AdvancedNetworkPage, Model); }
    void _continue();
    void _storeWepSettings();
};

} // namespace Pevra
