#pragma once

#include "SignedInServiceBase.h"

#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Contracts/IPushNotificationService.h"
#include "Pevra.Contracts/IUserHardwareService.h"

namespace Pevra {

/// Tells the cloud where to push events to, and turns the toasts that arrive into calls.
class PushNotificationService : public SignedInServiceBase, public IPushNotificationService
{
public:
    PushNotificationService(std::shared_ptr<IConfigurationService> configurationService,
                            std::shared_ptr<IUserHardwareService> userHardwareService,
                            std::shared_ptr<ISessionService> sessionService,
                            std::shared_ptr<IIncomingDingAgent> incomingDingAgent);

    Task<std::shared_ptr<PushNotificationChannel>> TryEnablePushNotifications() override;
    Task<> PushNotificationToken(QString token) override;
    Task<> IncomingToastNotification(std::shared_ptr<ToastNotification> toastNotification) override;
    Task<> DismissToastNotification(quint64 dingId) override;

private:
    Task<> _registerToken(QString token);

    const std::shared_ptr<IUserHardwareService> _userHardwareService;
    const std::shared_ptr<IIncomingDingAgent> _incomingDingAgent;
};

} // namespace Pevra
