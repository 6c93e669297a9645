#include "PushNotificationService.h"

#include "Extensions/DeviceMetadataExtensions.h"
#include "Extensions/HttpRequestMessageExtensions.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Platform/Notifications/PushNotificationChannel.h"
#include "Pevra.Toolkit/Logged.h"

namespace Pevra {

PushNotificationService::PushNotificationService(std::shared_ptr<IConfigurationService> configurationService,
                                                 std::shared_ptr<IUserHardwareService> userHardwareService,
                                                 std::shared_ptr<ISessionService> sessionService,
                                                 std::shared_ptr<IIncomingDingAgent> incomingDingAgent)
    : SignedInServiceBase("PushNotificationService", std::move(configurationService), std::move(sessionService)),
      _userHardwareService(std::move(userHardwareService)), _incomingDingAgent(std::move(incomingDingAgent))
{}

Task<std::shared_ptr<PushNotificationChannel>> PushNotificationService::TryEnablePushNotifications()
{
    if (!_sessionService->IsLoggedIn())
        co_return nullptr;
    const auto channel = PushNotificationChannel::CreateForApplication();
    if (!channel) {
        _log.Info("Unable to obtain push notification channel");
        co_return nullptr;
    }
    _log.Info("WNS URI: {0}", channel->MaskedUri());
    co_await PushNotificationToken(channel->Uri());
    co_return channel;
}

Task<> PushNotificationService::PushNotificationToken(QString token)
{
    if (_configurationService->GetBoolean(ConfigurationKeys::MasqueradeAsIos))
        co_return;
    co_await Logged(*this, _log, "Unable to set server side push notification token", _registerToken(token));
}

Task<> PushNotificationService::IncomingToastNotification(std::shared_ptr<ToastNotification> toastNotification)
{
    auto& toast = *toastNotification;
    _log.Info("Toast notification: {0}", toast.Content);
    if (!toast.Tag.isEmpty())
        co_return;

    if (toast.Launch)
        _log.Info("Incoming ding (launch attribute, from toast notification): {0}", toast.Launch);
    if (toast.ParameterId != 0)
        _log.Info("Incoming ding (param element, from toast notification): {0}", toast.ParameterId);
    if (toast.EventId() == 0)
        co_return;

    toast.Tag = ToText(toast.EventId());
    co_await _incomingDingAgent->Handle(toast.EventId());
}

Task<> PushNotificationService::DismissToastNotification(quint64 dingId)
{
    // Answering the door must not wait for a notification server that is slow.
    Spawn(Logged(*this, _log, "Error removing toast notification", ToastNotifier::Remove(ToText(dingId))));
    co_return;
}

Task<> PushNotificationService::_registerToken(QString token)
{
    const auto metadata = ToDataTransferObject(co_await _userHardwareService->Metadata());
    const auto authToken = AuthToken();
    if (!authToken)
        throw Exception("Nobody is signed in");
    const RequestParams registration{{"auth_token", authToken}, {"device[push_notification_token]", token}};
    co_await Request(WithContent({"PUT", Uri("device")}, metadata + registration));
}

} // namespace Pevra
