#pragma once

#include "RelaySubscription.h"
#include "ToastNotifier.h"

namespace Pevra {

struct PushNotification
{
    /// "Toast", "Tile", "Badge" or "Raw".
    QString Kind;
    /// Null for any other kind.
    std::shared_ptr<ToastNotification> Toast;
    /// Set by a listener to keep the toast from being shown.
    bool Cancel = false;
};

/// The address at which the cloud reaches this user on this machine: a random topic on the push relay, stored so that
/// the application and the task host share it. An instance listens there, and shows the toasts that arrive.
class PushNotificationChannel : public QObject
{
    Q_OBJECT

public:
    /// The stored channel, or a new one when none is stored. Null when the deployment has no relay.
    static std::shared_ptr<PushNotificationChannel> CreateForApplication();
    static std::optional<QString> StoredUri();
    /// Gives the stored channel up: no process shows what is sent to it from now on.
    static void Discard();

    explicit PushNotificationChannel(const QString& uri);

    /// What a message of the relay holds. Fails when a toast is not one, or the body is not XML.
    static PushNotification Read(const QString& body, const QString& tag);

    QString Uri() const { return _uri; }
    /// Whoever knows the whole address can listen in, so a log gets this.
    QString MaskedUri() const;

Q_SIGNALS:
    /// Comes before a toast is shown; the listener may tag or cancel it.
    void pushNotificationReceived(Pevra::PushNotification& notification);

private:
    void _receive(const QString& body, const QString& tag);

    Logger _log{"PushNotificationChannel"};
    const QString _uri;
    ToastNotifier _toasts;
    RelaySubscription _subscription;
};

} // namespace Pevra
