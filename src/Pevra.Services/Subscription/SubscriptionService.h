#pragma once

#include "Pevra.Contracts/IPevraDeviceService.h"
#include "Pevra.Contracts/ISubscriptionService.h"
#include "PevraSubscriptionServiceBase.h"

namespace Pevra {

/// Reads and changes the account's plan and the devices under it.
class SubscriptionService : public PevraSubscriptionServiceBase, public ISubscriptionService
{
public:
    SubscriptionService(std::shared_ptr<IConfigurationService> configurationService,
                        std::shared_ptr<ISessionService> sessionService,
                        std::shared_ptr<IPevraDeviceService> pevraDeviceService);

    Task<std::optional<SubscriptionStatus>> Status() override;
    Task<bool> SelectPlan(qint64 planId) override;
    Task<bool> SelectDevice(qint64 deviceId) override;
    Task<bool> RemoveDevice(qint64 deviceId) override;

private:
    Task<std::optional<SubscriptionStatus>> _status();
    Task<> _change(QByteArray method, QString path, RequestParam subject);

    const std::shared_ptr<IPevraDeviceService> _pevraDeviceService;
};

} // namespace Pevra
