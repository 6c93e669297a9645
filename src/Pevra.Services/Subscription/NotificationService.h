#pragma once

#include "Pevra.Contracts/INotificationService.h"
#include "PevraSubscriptionServiceBase.h"

namespace Pevra {

/// Reads the account's billing notice. A notice's address pops up once, across runs.
class NotificationService : public PevraSubscriptionServiceBase, public INotificationService
{
public:
    NotificationService(std::shared_ptr<IConfigurationService> configurationService,
                        std::shared_ptr<ISessionService> sessionService);

    Task<std::optional<SubscriptionNotification>> Get() override;

private:
    /// Remembers the address; true when it differs from the one before.
    bool _isNewPopup(const QString& url);
};

} // namespace Pevra
