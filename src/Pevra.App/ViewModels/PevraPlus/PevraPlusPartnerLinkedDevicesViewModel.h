#pragma once

#include "PartnerDevicesViewModelBase.h"
#include "Pevra.Toolkit/Timer.h"

namespace Pevra {

/// A switch for each of the user's own devices. Changes are saved every second, and when the page is left.
class PevraPlusPartnerLinkedDevicesViewModel : public PartnerDevicesViewModelBase
{
    Q_OBJECT

public:
    PEVRA_LIST(std::shared_ptr<PartnerDeviceModel>, LinkedDevices)
    PEVRA_COMMAND(Load, _load)
    PEVRA_COMMAND(PartnerSettings, _partnerSettings)

    using PartnerDevicesViewModelBase::PartnerDevicesViewModelBase;

    void Cleanup() override;

private:
    Task<> _load();
    Task<> _showDevices();
    Task<> _updateIntegrations();
    Task<> _saveChanges();
    bool _hasChanges() const;
    void _partnerSettings();

    Timer _timer{1s, [this] { return _updateIntegrations(); }};
    bool _savingData = false;
};

} // namespace Pevra
