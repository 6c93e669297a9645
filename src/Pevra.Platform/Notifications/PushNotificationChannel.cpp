/*
 * Receives push messages through a relay address that ends in a random topic kept in a file. A
 * message is dropped if its address is no longer the stored one or if it cannot be read; otherwise
 * it is emitted, and a toast that is not cancelled is then shown.
 */
#include "PushNotificationChannel.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/Files.h"

#include <QFile>
#include <QRandomGenerator>
#include <QXmlStreamReader>

namespace Pevra {

namespace {

QString TopicPath()
{
    return AppFolders::Data() + "/push-topic";
}

QByteArray NewTopic()
{
    // Six numbers of 32 bits make 24 bytes, and so a topic of 48 hexadecimal digits.
    std::array<quint32, 6> random;
    QRandomGenerator::system()->generate(random.begin(), random.end());
    return QByteArray(reinterpret_cast<const char*>(random.data()), sizeof(random)).toHex();
}

/// Fails when the text is not XML.
QString KindOf(const QString& body)
{
    QXmlStreamReader reader(body);
    reader.readNextStartElement();
    const auto root = reader.name().toString();
    // Reading on to the root's end brings out errors deeper in the body, which the root's name
    // alone would not show.
    reader.skipCurrentElement();
    if (reader.hasError())
        throw Exception("It is not XML");
    return QMap<QString, QString>{{"toast", "Toast"}, {"tile", "Tile"}, {"badge", "Badge"}}.value(root, "Raw");
}

} // namespace

std::shared_ptr<PushNotificationChannel> PushNotificationChannel::CreateForApplication()
{
    if (Deployment::Current().PushRelay.isEmpty())
        return nullptr;
    // A stored topic is used again, so the address survives restarts; an empty file counts as
    // none.
    if (!StoredUri())
        Files::Replace(TopicPath(), NewTopic());
    return std::make_shared<PushNotificationChannel>(StoredUri().value());
}

std::optional<QString> PushNotificationChannel::StoredUri()
{
    const auto& relay = Deployment::Current().PushRelay;
    const auto topic = Files::Read(TopicPath()).value_or("").trimmed();
    if (relay.isEmpty() || topic.isEmpty())
        return std::nullopt;
    return relay + '/' + topic;
}

void PushNotificationChannel::Discard()
{
    QFile::remove(TopicPath());
}

PushNotificationChannel::PushNotificationChannel(const QString& uri) : _uri(uri), _subscription(uri)
{
    Connect(&_subscription, &RelaySubscription::messageReceived, this, &PushNotificationChannel::_receive);
}

QString PushNotificationChannel::MaskedUri() const
{
    return _uri.section('/', 0, -2) + "/***";
}

PushNotification PushNotificationChannel::Read(const QString& body, const QString& tag)
{
    ToastNotification::CheckShape(body);
    PushNotification notification{.Kind = KindOf(body)};
    if (notification.Kind == "Toast") {
        notification.Toast = std::make_shared<ToastNotification>(ToastNotification::Parse(body));
        notification.Toast->Tag = tag;
    }
    return notification;
}

void PushNotificationChannel::_receive(const QString& body, const QString& tag)
{
    // Discard does not end a living channel's subscription, so messages may still come in for a
    // topic that was removed or replaced.
    if (StoredUri() != _uri)
        return;

    PushNotification notification;
    try {
        notification = Read(body, tag);
    } catch (const std::exception& error) {
        _log.Error(error, "Dropping a push message");
        return;
    }

    Q_EMIT pushNotificationReceived(notification);
    // A tag that came with the message wins. Without one, event 42 gives the tag "42", while an id
    // of 0 leaves the toast untagged.
    if (const auto& toast = notification.Toast; toast && !notification.Cancel) {
        // The tag lets the application take the toast away once the call has been answered.
        if (toast->Tag.isEmpty() && toast->EventId() != 0)
            toast->Tag = ToText(toast->EventId());
        Spawn(_toasts.Show(*toast));
    }
}

} // namespace Pevra

#include "moc_PushNotificationChannel.cpp"
