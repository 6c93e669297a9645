#pragma once

#include <QString>

namespace Pevra {

/// A billing notice; also the message that carries it to the main page.
struct SubscriptionNotification
{
    QString Message;
    QString NotificationType;
    QString Url;
    /// The in-app link of its action.
    QString ActionLink;
    bool IsPopupNotification = false;
};

} // namespace Pevra
