/*
 * Edits the address settings of a set-up attempt. Initialize links the two mode flags, loads the
 * attempt's values and watches the fields; _save checks the fields through _missing, writes
 * everything back to the attempt and returns to the page before. Nothing reaches the attempt until
 * that check passes.
 */
#include "AdvancedNetworkViewModel.h"

#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

void AdvancedNetworkViewModel::Initialize(const std::any& parameter)
{
    SetupViewModelBase::Initialize(parameter);
    // Each flag sets the other to its opposite. The second assignment only writes back the value
    // already there, so the exchange settles.
    IsDhcp.OnChanged([this] { IsStatic = !IsDhcp; });
    IsStatic.OnChanged([this] { IsDhcp = !IsStatic; });
    // Set after the handlers are in place, so that a stored fixed address also turns IsDhcp off,
    // which starts as true.
    IsStatic = Model->IsStaticIp;
    IpAddress = Model->StaticIpAddress;
    SubnetMask = Model->SubnetMask;
    Gateway = Model->Gateway;
    DnsServer = Model->DnsServer;
    for (auto* field : {&IpAddress, &SubnetMask, &Gateway, &DnsServer}) {
        field->OnChanged([this] {
            // Fields are marked only after a Save found some blank; from then on each edit updates
            // the list.
            if (!MissingFields->isEmpty())
                MissingFields = _missing();
        });
    }
    // Added after the stored mode is loaded; a switch of mode drops the marks.
    IsStatic.OnChanged([this] { MissingFields = QStringList(); });
}

QStringList AdvancedNetworkViewModel::_missing() const
{
    QStringList missing;
    if (!IsStatic)
        return missing;
    const std::pair<const char*, const Property<QString>*> fields[] = {
        {"IpAddress", &IpAddress}, {"SubnetMask", &SubnetMask}, {"Gateway", &Gateway}, {"DnsServer", &DnsServer}};
    for (const auto& [name, field] : fields) {
        if (field->Get().trimmed().isEmpty())
            missing << name;
    }
    return missing;
}

Task<> AdvancedNetworkViewModel::_save()
{
    MissingFields = _missing();
    if (!MissingFields->isEmpty()) {
        co_await MessageDialog{
            Resources::Text("AdvancedNetworkViewModel__save_Please_fill_out_all_fields_before_continuing")}
            .Show();
        co_return;
    }
    // With an address from the router the four texts are stored empty, so no earlier fixed address
    // lingers in the attempt.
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
