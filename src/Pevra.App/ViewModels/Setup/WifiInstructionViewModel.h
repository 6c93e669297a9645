#pragma once

#include "Pevra.Platform/NetworkInformation.h"
#include "SetupViewModelBase.h"

namespace Pevra {

/// Sends the user to the desktop's Wi-Fi settings and moves on once this machine is on the device's own network.
class WifiInstructionViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, CurrentNetwork)
    PEVRA_PROPERTY(bool, IsConnectedToDevice)
    /// The desktop does not tell which network this is, so the user has to say when it is the device's.
    PEVRA_PROPERTY(bool, IsNetworkUnknown)
    PEVRA_PROPERTY(bool, CannotOpenSettings)
    /// Opens the Wi-Fi settings, or moves on when the device's network has been recognised.
    PEVRA_COMMAND(Next, _next)
    PEVRA_COMMAND(ConfirmJoined, _moveOn)

    using SetupViewModelBase::SetupViewModelBase;

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;

private:
    Task<> _showFirstNetwork();
    Task<> _checkConnectionStatus();
    void _show(const ConnectionProfile& profile);
    void _next();
    void _moveOn() { Workflow->MoveNext(Pages::WifiInstructionPage, Model); }

    NetworkInformation _network;
};

} // namespace Pevra
