#include "WifiInstructionViewModel.h"

#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/Launcher.h"

namespace Pevra {

namespace {

bool IsGuid(const QString& name)
{
    static const QRegularExpression guid(R"(^(?:[\da-f]{32}|[{(]?[\da-f]{8}(?:-[\da-f]{4}){3}-[\da-f]{12}[})]?)$)");
    return guid.match(name.trimmed()).hasMatch();
}

/// `name` is in lower case.
bool IsDeviceNetwork(const QString& name, SetupType kind)
{
    // An emulator's virtual network, and a connection known only by its id, may well be the device's.
    if (name.startsWith("vethernet (internal ethernet port windows phone emulator internal switch)") || IsGuid(name))
        return true;
    if (kind == SetupType::Chime)
        return name.startsWith("chime-") || name.startsWith("chimemax-");
    return kind != SetupType::Porchlet && name.startsWith("pevra-");
}

} // namespace

void WifiInstructionViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    Connect(&_network, &NetworkInformation::networkStatusChanged, this,
            &WifiInstructionViewModel::_checkConnectionStatus);
    Connect(&ApplicationView::Current(), &ApplicationView::activeChanged, this,
            &WifiInstructionViewModel::_checkConnectionStatus);
    Spawn(_showFirstNetwork());
}

void WifiInstructionViewModel::Cleanup()
{
    _network.disconnect(this);
    ApplicationView::Current().disconnect(this);
    SetupViewModelBase::Cleanup();
}

/// Arriving never moves on by itself, or the user could not go back to this page.
Task<> WifiInstructionViewModel::_showFirstNetwork()
{
    if (const auto profile = co_await NetworkInformation::GetInternetConnectionProfile())
        _show(*profile);
}

Task<> WifiInstructionViewModel::_checkConnectionStatus()
{
    // The device's network leads nowhere, so some desktops report it as no connection at all.
    if (const auto profile = co_await NetworkInformation::GetInternetConnectionProfile())
        _show(*profile);
    else
        IsConnectedToDevice = true;
    if (!IsConnectedToDevice)
        co_return;
    ApplicationView::Current().Activate();
    _frame->Current()->forceActiveFocus();
    _moveOn();
}

void WifiInstructionViewModel::_show(const ConnectionProfile& profile)
{
    CurrentNetwork = profile.ProfileName;
    IsNetworkUnknown = profile.ProfileName.isEmpty();
    if (IsDeviceNetwork(profile.ProfileName.toLower(), Model->SetupType))
        IsConnectedToDevice = true;
}

void WifiInstructionViewModel::_next()
{
    if (IsConnectedToDevice)
        _moveOn();
    else
        CannotOpenSettings = !Launcher::Launch(Launcher::WifiSettings);
}

} // namespace Pevra

#include "moc_WifiInstructionViewModel.cpp"
