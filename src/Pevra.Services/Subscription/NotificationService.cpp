/*
 * Fetches the user's billing notice and marks whether its address should pop up. The last address
 * is kept in the configuration, so Get has a side effect: a second call with the same notice no
 * longer marks it as a popup.
 */
#include "NotificationService.h"

#include "Pevra.Contracts/ConfigurationKeys.h"
#include "Pevra.Services/JsonReaders.h"
#include "SubscriptionJson.h"

namespace Pevra {

NotificationService::NotificationService(std::shared_ptr<IConfigurationService> configurationService,
                                         std::shared_ptr<ISessionService> sessionService)
    : PevraSubscriptionServiceBase("NotificationService", std::move(configurationService), std::move(sessionService))
{}

Task<std::optional<SubscriptionNotification>> NotificationService::Get()
{
    Json answer;
    try {
        // When this throws, also because nobody is signed in, answer stays a null value and the
        // check below gives none.
        answer = co_await RequestObject(
            {"GET", QueryString("subscriptions/notify", {{"subscription[user_id]", Profile().Id}})});
    } catch (const std::exception&) {
        _log.Info("Unable to find notification");
    }
    if (!Read::IsObject(answer, "notify"))
        co_return std::nullopt;
    try {
        auto notice = ReadSubscriptionNotification(Read::Object(answer, "notify"));
        notice.IsPopupNotification = _isNewPopup(notice.Url);
        co_return notice;
    } catch (const std::exception& error) {
        _log.Error(error, "Exception fetching notification");
        co_return std::nullopt;
    }
}

bool NotificationService::_isNewPopup(const QString& url)
{
    const QString key = ConfigurationKeys::LastPopupNotificationUrl;
    // An empty address clears the memory, so the addresses A, A, empty, A give true, false, false,
    // true.
    if (url.isEmpty()) {
        _configurationService->Delete(key);
        return false;
    }
    if (_configurationService->Get(key).value_or(QString()).compare(url, Qt::CaseInsensitive) == 0)
        return false;
    _configurationService->Set(key, url);
    return true;
}

} // namespace Pevra
