#pragma once

#include "Pevra.Toolkit/Task.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <functional>

namespace Pevra {

/// One interface of one object on a message bus. Nothing here blocks, not even the first connection to the bus.
struct BusObject
{
    QDBusConnection::BusType Bus;
    QString Service;
    QString Path;
    QString Interface;

    /// The values of the answer. Fails when there is no bus or no such service, or the service refuses.
    Task<QVariantList> Call(const QString& method, const QVariantList& arguments = {}) const;
    /// The same without an answer, and at once, for a bus that is in use already.
    void Tell(const QString& method, const QVariantList& arguments) const;
    Task<QVariantMap> Properties() const;

    /// The same object's standard interface for properties, which has the signal "PropertiesChanged".
    BusObject PropertiesInterface() const;
};

/// Hears one signal of a bus object for as long as it lives; without a bus it hears nothing.
/// An empty service or path stands for any.
class BusSignal : public QObject, public Owner
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QVariantList& arguments)>;

    BusSignal(BusObject sender, QString name, Handler handler);

private:
    Task<> _subscribe(BusObject sender, QString name);
    Q_SLOT void _receive(const QDBusMessage& message);

    Handler _handler;
};

} // namespace Pevra
