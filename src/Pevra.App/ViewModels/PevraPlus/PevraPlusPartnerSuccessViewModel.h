#pragma once

#include "PartnerViewModelBase.h"

namespace Pevra {

/// Confirms that a partner has been linked.
class PevraPlusPartnerSuccessViewModel : public PartnerViewModelBase
{
    Q_OBJECT

public:
    PEVRA_COMMAND(IntegrationSettings, _integrationSettings)
    PEVRA_COMMAND(DeviceList, _deviceList)

    using PartnerViewModelBase::PartnerViewModelBase;

private:
    void _integrationSettings();
    void _deviceList();
};

} // namespace Pevra
