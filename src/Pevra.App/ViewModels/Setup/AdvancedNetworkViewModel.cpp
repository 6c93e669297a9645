#include "AdvancedNetworkViewModel.h"

#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

void AdvancedNetworkViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    IsDhcp.OnChanged([this] { IsStatic = !IsDhcp; });
    IsStatic.OnChanged([this] { IsDhcp = !IsStatic; });
    IsStatic = Model->IsStaticIp;
    IpAddress = Model->StaticIpAddress;
    SubnetMask = Model->SubnetMask;
    Gateway = Model->Gateway;
    DnsServer = Model->DnsServer;
}

Task<> AdvancedNetworkViewModel::_save()
{
    const auto isBlank = [](const QString& text) { return text.trimmed().isEmpty(); };
    if (IsStatic && std::ranges::any_of(QStringList{IpAddress, SubnetMask, Gateway, DnsServer}, isBlank)) {
        co_await MessageDialog{
            Resources::Text("AdvancedNetworkViewModel__save_Please_fill_out_all_fields_before_continuing")}
            .Show();
        co_return;
    }
    const auto ifStatic = [this](const QString& text) { return IsStatic ? text : QString(); };
    Model->IsStaticIp = IsStatic;
    Model->StaticIpAddress = ifStatic(IpAddress);
    Model->SubnetMask = ifStatic(SubnetMask);
    Model->Gateway = ifStatic(Gateway);
    Model->DnsServer = ifStatic(DnsServer);
    _frame->Current()->GoBack();
}

} // namespace Pevra

#include "moc_AdvancedNetworkViewModel.cpp"
