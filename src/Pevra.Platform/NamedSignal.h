#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace Pevra {

/// Listens, while it lives, for a signal that any of the application's processes may raise by name. A signal carries
/// no data and is not kept for later listeners; raises that arrive together count as one.
class NamedSignal : public QObject
{
    Q_OBJECT

public:
    /// Throws when it cannot listen.
    explicit NamedSignal(const QString& name, QObject* parent = nullptr);
    ~NamedSignal() override;

    /// Reaches everyone who listens now, and never waits for them.
    static void Raise(const QString& name);

Q_SIGNALS:
    void raised();

private:
    class Socket;

    QString _path;
    std::unique_ptr<Socket> _socket;
    std::unique_ptr<QSocketNotifier> _notifier;
};

} // namespace Pevra
