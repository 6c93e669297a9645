/*
 * Connects the push channel to the session. A notification that arrives while nobody is signed in
 * is cancelled, a toast goes to the push service, and other kinds are just logged.
 */
#include "PushListener.h"

#include "Pevra.Platform/Notifications/PushNotificationChannel.h"

namespace Pevra {

PushListener::PushListener(std::shared_ptr<IPushNotificationService> pushNotificationService,
                           std::shared_ptr<ISessionService> sessionService)
    : _pushNotificationService(std::move(pushNotificationService)), _sessionService(std::move(sessionService))
{}

Task<> PushListener::SetUp()
{
    const auto channel = co_await _pushNotificationService->TryEnablePushNotifications();
    // The user may have logged out while the cloud was being told.
    if (channel && channel->Uri() == PushNotificationChannel::StoredUri()) {
        // Kept before the signal is connected, because the handler reads _channel when it logs.
        _channel = channel;
        Connect(channel.get(), &PushNotificationChannel::pushNotificationReceived, this,
                &PushListener::_onPushNotification);
    }
    _log.Info("Push Notifications set up...");
}

void PushListener::Close()
{
    // This also stops a SetUp that still waits for the cloud: its address no longer equals the
    // stored one, so it connects nothing.
    PushNotificationChannel::Discard();
    _channel.reset();
}

// Cancel is set through the reference before this returns, whereas a toast is handled in a task
// that nobody waits for.
void PushListener::_onPushNotification(PushNotification& notification)
{
    // A session whose token the cloud refuses ends without a logout.
    if (!_sessionService->IsLoggedIn())
        notification.Cancel = true;
    else if (notification.Toast)
        Spawn(_pushNotificationService->IncomingToastNotification(notification.Toast));
    else
        _log.Info("Push notification: {0} ({1})", notification.Kind, _channel->MaskedUri());
}

} // namespace Pevra
