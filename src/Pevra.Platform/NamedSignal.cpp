/*
 * Carries named signals between processes through datagram sockets in the runtime folder. Each
 * listener binds a socket file named after the signal plus a random suffix; Raise sends one byte
 * to each file with that prefix, which wakes the listener's notifier.
 */
#include "NamedSignal.h"

#include "AppFolders.h"

#include "Pevra.Toolkit/Exception.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Pevra {

namespace {

/// Every listener has a socket of its own, whose name begins like this.
QString SocketPrefix(const QString& name)
{
    // Dots within the name are escaped too, so the last one marks its end: "a" gives "a." and
    // "a.b" gives "a%2Eb.", and raising "a" does not reach listeners of "a.b".
    return QUrl::toPercentEncoding(name, {}, ".") + '.';
}

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    const auto bytes = QFile::encodeName(path);
    // An equal length is refused as well, since the terminating zero needs a byte.
    if (bytes.size() >= qsizetype(sizeof address.sun_path))
        throw Exception("The path is too long for a socket: " + path);
    std::ranges::copy(bytes, address.sun_path);
    return address;
}

[[noreturn]] void FailWithSystemError()
{
    throw std::system_error(errno, std::generic_category(), "Unable to use a named signal");
}

} // namespace

/// A local datagram socket that never blocks.
class NamedSignal::Socket
{
public:
    Socket()
    {
        if (Descriptor < 0)
            FailWithSystemError();
    }

    ~Socket() { ::close(Descriptor); }
    Q_DISABLE_COPY_MOVE(Socket)

    void Bind(const QString& path) const
    {
        const auto address = AddressOf(path);
        if (::bind(Descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            FailWithSystemError();
    }

    /// False when nobody listens there any more.
    bool Knock(const QString& path) const
    {
        const auto address = AddressOf(path);
        // Only a refusal proves the listener gone. A full queue counts as reached, because the
        // bytes waiting there will wake it anyway.
        return ::sendto(Descriptor, "!", 1, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 1 ||
               errno != ECONNREFUSED;
    }

    void Drain() const
    {
        for (char byte; ::recv(Descriptor, &byte, 1, 0) >= 0;) {
        }
    }

    const int Descriptor = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
};

NamedSignal::NamedSignal(const QString& name, QObject* parent)
    : QObject(parent), _path(AppFolders::Runtime() + '/' + SocketPrefix(name) +
                             QString::number(QRandomGenerator::global()->generate(), 36)),
      _socket(std::make_unique<Socket>())
{
    _socket->Bind(_path);
    _notifier = std::make_unique<QSocketNotifier>(_socket->Descriptor, QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, [this] {
        // Draining comes first, so that a raise during the handlers leaves a new byte and is
        // reported again.
        _socket->Drain();
        Q_EMIT raised();
    });
}

NamedSignal::~NamedSignal()
{
    QFile::remove(_path);
}

void NamedSignal::Raise(const QString& name)
{
    const Socket socket;
    const QDir folder(AppFolders::Runtime());
    // QDir lists sockets only when System is among the filters.
    for (const auto& listener : folder.entryList({SocketPrefix(name) + '*'}, QDir::System | QDir::CaseSensitive)) {
        // A process that was killed leaves its socket behind.
        if (!socket.Knock(folder.filePath(listener)))
            QFile::remove(folder.filePath(listener));
    }
}

} // namespace Pevra

#include "moc_NamedSignal.cpp"
