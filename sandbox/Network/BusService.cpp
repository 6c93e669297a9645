/*
 * Answers D-Bus calls for a tree of objects below "/org" out of two maps, one of properties by
 * path and one of methods by path and member name. A single virtual object receives the calls;
 * handleMessage lets _answer find the values and turns an exception into an error reply. The maps
 * can be filled before Start: until there is a connection, Emit sends nothing, and a client that
 * comes later reads the stored state with GetAll.
 */
#include "BusService.h"

#include "Pevra.Toolkit/Exception.h"

#include <QDBusVariant>

namespace Pevra::Sandbox {

namespace {

constexpr auto PropertiesInterface = "org.freedesktop.DBus.Properties";

} // namespace

BusService::~BusService()
{
    if (!_connection)
        return;
    _connection->unregisterService(_name);
    _connection->unregisterObject("/org", QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(_name);
}

void BusService::Start()
{
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    if (_connection || address.isEmpty())
        return;
    _connection = QDBusConnection::connectToBus(address, _name);
    // SubPath routes calls for paths below "/org" to this one object. It is registered before the
    // name, so a client that sees the name appear can already call it.
    if (!_connection->registerVirtualObject("/org", this, QDBusConnection::SubPath) ||
        !_connection->registerService(_name))
        throw Exception("Cannot take the name " + _name + " on the bus");
}

void BusService::Publish(const QString& path, const QString& interface, const QVariantMap& properties)
{
    // Merges: a property that is not given keeps its value, and the signal carries just the given
    // ones.
    _properties[path].insert(properties);
    Emit(path, PropertiesInterface, "PropertiesChanged", {interface, properties, QStringList()});
}

void BusService::AddMethod(const QString& path, const QString& name, Method method)
{
    _methods[{path, name}] = std::move(method);
}

void BusService::Emit(const QString& path, const QString& interface, const QString& signal,
                      const QVariantList& arguments)
{
    auto message = QDBusMessage::createSignal(path, interface, signal);
    message.setArguments(arguments);
    if (_connection)
        _connection->send(message);
}

bool BusService::handleMessage(const QDBusMessage& call, const QDBusConnection& connection)
{
    try {
        return connection.send(call.createReply(_answer(call)));
    } catch (const std::exception& refusal) {
        return connection.send(call.createErrorReply(QDBusError::AccessDenied, MessageOf(refusal)));
    }
}

QVariantList BusService::_answer(const QDBusMessage& call)
{
    const auto arguments = call.arguments();
    // Methods are matched without regard to the interface that the call names, and come before the
    // properties.
    if (const auto method = _methods.find({call.path(), call.member()}); method != _methods.end())
        return method->second(arguments);

    if (const auto object = _properties.find(call.path());
        object != _properties.end() && call.interface() == PropertiesInterface) {
        if (call.member() == "GetAll")
            return {object->second};
        // The arguments are the interface, the property's name and its value wrapped in a variant,
        // hence positions 1 and 2.
        if (call.member() == "Set") {
            object->second[arguments.value(1).toString()] = arguments.value(2).value<QDBusVariant>().variant();
            return {};
        }
    }
    throw Exception(call.path() + " has no method " + call.member());
}

} // namespace Pevra::Sandbox
