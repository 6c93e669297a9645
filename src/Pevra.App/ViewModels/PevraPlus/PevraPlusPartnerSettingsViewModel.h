#pragma once

#include "PartnerDevicesViewModelBase.h"

namespace Pevra {

/// A linked partner: its use of the one device concerned, or the way to the list of several, and its removal.
class PevraPlusPartnerSettingsViewModel : public PartnerDevicesViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, MultipleDevices)
    /// That of the device page around this one, or the account's only device.
    PEVRA_OBJECT(PartnerDeviceModel, SingleDevice)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(LinkedDevices, _linkedDevices)
    PEVRA_COMMAND(ToggleDeviceIntegration, _toggleDeviceIntegration)
    PEVRA_COMMAND(RemovePartner, _removePartner)

    using PartnerDevicesViewModelBase::PartnerDevicesViewModelBase;

private:
    Task<> _load();
    void _linkedDevices();
    Task<> _toggleDeviceIntegration() { return Save(SingleDevice); }
    Task<> _removePartner();
    std::optional<qint64> _deviceOfDevicePage() const;
};

} // namespace Pevra
