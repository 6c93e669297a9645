#pragma once

#include "Pevra.Contracts/IPushNotificationService.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Toolkit/Logger.h"

#include <QObject>

namespace Pevra {

struct PushNotification;

/// Holds the push channel while somebody is signed in, and passes its toasts on as incoming events.
class PushListener : public QObject, public Owner
{
public:
    PushListener(std::shared_ptr<IPushNotificationService> pushNotificationService,
                 std::shared_ptr<ISessionService> sessionService);

    /// Opens the channel and registers it with the cloud, unless nobody is signed in.
    Task<> SetUp();
    /// Gives the channel up for good, so that nothing meant for one sign-in is shown after it.
    void Close();

private:
    void _onPushNotification(PushNotification& notification);

    Logger _log{"PushListener"};
    const std::shared_ptr<IPushNotificationService> _pushNotificationService;
    const std::shared_ptr<ISessionService> _sessionService;
    std::shared_ptr<PushNotificationChannel> _channel;
};

} // namespace Pevra
