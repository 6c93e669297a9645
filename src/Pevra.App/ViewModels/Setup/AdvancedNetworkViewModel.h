#pragma once

#include "SetupViewModelBase.h"

namespace Pevra {

/// Chooses between an address from the router and a fixed one. Exactly one of IsDhcp and IsStatic is set.
class AdvancedNetworkViewModel : public SetupViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsDhcp, true)
    PEVRA_PROPERTY(bool, IsStatic)
    PEVRA_PROPERTY(QString, IpAddress)
    PEVRA_PROPERTY(QString, SubnetMask)
    PEVRA_PROPERTY(QString, Gateway)
    PEVRA_PROPERTY(QString, DnsServer)
    PEVRA_COMMAND(Save, _save)

    using SetupViewModelBase::SetupViewModelBase;

    void Initialize(const std::any& parameter) override;

private:
    Task<> _save();
};

} // namespace Pevra
