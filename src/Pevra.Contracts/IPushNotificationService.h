#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QString>

#include <memory>

namespace Pevra {

class PushNotificationChannel;
struct ToastNotification;

/// Lets the cloud push events to this computer.
class IPushNotificationService
{
public:
    virtual ~IPushNotificationService() = default;

    /// Opens the push channel and registers it with the cloud; null when there is no channel.
    virtual Task<std::shared_ptr<PushNotificationChannel>> TryEnablePushNotifications() = 0;
    /// Registers a channel's address with the cloud.
    virtual Task<> PushNotificationToken(QString token) = 0;
    /// Hands the notification's event to the event agent.
    virtual Task<> IncomingToastNotification(std::shared_ptr<ToastNotification> toastNotification) = 0;
    virtual Task<> DismissToastNotification(quint64 dingId) = 0;
};

} // namespace Pevra
