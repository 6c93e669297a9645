#pragma once

#include "PartnerViewModelBase.h"
#include "Pevra.App/Models/PartnerDeviceModel.h"
#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Contracts/IPevraPlusService.h"

namespace Pevra {

/// The view model of a page that switches a partner's use of devices.
class PartnerDevicesViewModelBase : public PartnerViewModelBase
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(bool, IsLoading, true)

    PartnerDevicesViewModelBase(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                                std::shared_ptr<IPevraPlusService> pevraPlusService,
                                std::shared_ptr<IPevraDeviceService> pevraDeviceService);

protected:
    /// The account's devices but its chimes, each switched as the partner has it.
    Task<std::vector<std::shared_ptr<PartnerDeviceModel>>> ListDevices();
    /// Sends the switch's state. When that fails, the switch returns to the cloud's state.
    Task<> Save(std::shared_ptr<PartnerDeviceModel> device);

    const std::shared_ptr<IPevraPlusService> _pevraPlusService;

private:
    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
};

} // namespace Pevra
