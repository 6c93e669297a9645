/*
 * Calls methods of D-Bus objects and hears their signals as coroutines. Calls and subscriptions
 * pass through Open, which makes a bus's first connection in the background; Tell skips it and
 * uses the connection directly. A call then goes out asynchronously and its reply comes back
 * through a Deferred.
 */
#include "Bus.h"

#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>

#include <set>

namespace Pevra {

namespace {

constexpr Duration AnswerTimeout = 10s;

QDBusConnection ConnectionTo(QDBusConnection::BusType bus)
{
    return bus == QDBusConnection::SystemBus ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
}

/// The first use of a bus waits for its daemon, so that one happens on another thread.
Task<QDBusConnection> Open(QDBusConnection::BusType bus)
{
    // A bus is entered here after its background connection returns, so calls that arrive before
    // then each take the background way too.
    static std::set<QDBusConnection::BusType> opened;
    if (!opened.contains(bus)) {
        co_await RunInBackground([bus] { ConnectionTo(bus); });
        opened.insert(bus);
    }
    co_return ConnectionTo(bus);
}

QDBusMessage MethodCall(const BusObject& object, const QString& method, const QVariantList& arguments)
{
    auto call = QDBusMessage::createMethodCall(object.Service, object.Path, object.Interface, method);
    call.setArguments(arguments);
    return call;
}

// Takes the message by value, because the coroutine may outlive the caller's copy. An error reply,
// which is also how a call without an answer within 10 seconds ends, becomes an Exception.
Task<QVariantList> Send(QDBusConnection::BusType bus, QDBusMessage call)
{
    const auto connection = co_await Open(bus);
    if (!connection.isConnected())
        throw Exception("There is no message bus");

    const Deferred<QDBusMessage> answered;
    QDBusPendingCallWatcher watcher(connection.asyncCall(call, AnswerTimeout.count()));
    // Queued, so that the coroutine does not resume, and destroy its local watcher, while the
    // watcher is still emitting. The captured pending call shares the reply, so the lambda needs
    // no watcher.
    QObject::connect(
        &watcher, &QDBusPendingCallWatcher::finished, qApp,
        [answered, pending = QDBusPendingCall(watcher)] { answered.Resolve(pending.reply()); }, Qt::QueuedConnection);
    const auto answer = co_await answered.Wait();
    if (answer.type() != QDBusMessage::ReplyMessage)
        throw Exception(answer.errorName() + ": " + answer.errorMessage());
    co_return answer.arguments();
}

Task<QVariantMap> ReadProperties(BusObject object)
{
    const auto answer = co_await object.PropertiesInterface().Call("GetAll", {object.Interface});
    // An answer without values gives an empty map.
    co_return qdbus_cast<QVariantMap>(answer.value(0));
}

} // namespace

Task<QVariantList> BusObject::Call(const QString& method, const QVariantList& arguments) const
{
    // Not a coroutine itself: Send gets a finished message, so this object may be a temporary.
    return Send(Bus, MethodCall(*this, method, arguments));
}

void BusObject::Tell(const QString& method, const QVariantList& arguments) const
{
    ConnectionTo(Bus).send(MethodCall(*this, method, arguments));
}

Task<QVariantMap> BusObject::Properties() const
{
    return ReadProperties(*this);
}

BusObject BusObject::PropertiesInterface() const
{
    return {Bus, Service, Path, "org.freedesktop.DBus.Properties"};
}

BusSignal::BusSignal(BusObject sender, QString name, Handler handler) : _handler(std::move(handler))
{
    // The subscription completes later; signals sent before that are not heard.
    Spawn(_subscribe(std::move(sender), std::move(name)));
}

Task<> BusSignal::_subscribe(BusObject sender, QString name)
{
    auto connection = co_await Open(sender.Bus);
    // A slot that takes the whole message fits signals of any signature.
    connection.connect(sender.Service, sender.Path, sender.Interface, name, this, SLOT(_receive(QDBusMessage)));
}

void BusSignal::_receive(const QDBusMessage& message)
{
    RunHandler(_handler, message.arguments());
}

} // namespace Pevra

#include "moc_Bus.cpp"
