#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

#include <functional>
#include <map>

namespace Pevra::Sandbox {

inline QVariant ObjectPath(const QString& path)
{
    return QVariant::fromValue(QDBusObjectPath(path));
}

/// A service on the system bus, made of objects that each have one interface with properties and methods.
class BusService : public QDBusVirtualObject
{
public:
    /// Gives the values of the answer, or throws to refuse.
    using Method = std::function<QVariantList(const QVariantList& arguments)>;

    explicit BusService(QString name) : _name(std::move(name)) {}
    ~BusService() override;

    /// Takes the name, but only on a bus that the environment names: never on the machine's own.
    void Start();

    /// Sets these properties of the object, and announces them.
    void Publish(const QString& path, const QString& interface, const QVariantMap& properties);
    void AddMethod(const QString& path, const QString& name, Method method);
    void Emit(const QString& path, const QString& interface, const QString& signal, const QVariantList& arguments);

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override;

private:
    QVariantList _answer(const QDBusMessage& call);

    const QString _name;
    std::optional<QDBusConnection> _connection;
    std::map<QString, QVariantMap> _properties;
    std::map<std::pair<QString, QString>, Method> _methods;
};

} // namespace Pevra::Sandbox
