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
    /// The names of the fields above that a fixed address still needs, from the Save that found them blank on.
    PEVRA_PROPERTY(QStringList, MissingFields)
    PEVRA_COMMAND(Save, _save)

    using SetupViewModelBase::SetupViewModelBase;

    void Initialize(const std::any& parameter) override;

private:
    Task<> _save();
    QStringList _missing() const;
};

} // namespace Pevra
