#include "SingleInstance.h"

#include "HandOverMessage.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Exception.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

namespace Pevra {

namespace {

/// The running process may be starting up on a busy machine.
constexpr Duration Patience = 20s;
constexpr Duration RetryPause = 50ms;
constexpr char Taken = '\n';
/// A second start hands its command line over at once; a flood of connections from the same user waits its turn.
constexpr int MostConnections = 4;
/// Time enough to write a message, and so to drip one.
constexpr Duration HandOverTime = 5s;

QString SocketPathOf(const Program& program)
{
    return AppFolders::Runtime() + '/' + program.Name;
}

/// Blocks. False when nobody listens, or the listener ended or stayed silent.
bool Send(const QString& socketPath, const QStringList& arguments)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(Patience.count()))
        return false;
    socket.write(HandOverMessage::Write(arguments));
    socket.flush();
    return socket.waitForReadyRead(Patience.count());
}

} // namespace

SingleInstance::SingleInstance(const Program& program)
    : _socketPath(SocketPathOf(program)), _lock(_socketPath + ".lock")
{
    // Only the death of its holder frees the lock, never its age.
    _lock.setStaleLockTime(0);
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, &SingleInstance::_accept);
}

SingleInstance::~SingleInstance()
{
    Release();
}

bool SingleInstance::ClaimOrHandOver(const QStringList& arguments)
{
    // The holder of the lock does not listen while it is starting or ending, so both are tried in turn.
    for (const QDeadlineTimer deadline(Patience); !deadline.hasExpired(); QThread::msleep(RetryPause.count())) {
        if (_lock.tryLock()) {
            QLocalServer::removeServer(_socketPath);
            if (!_server.listen(_socketPath))
                throw Exception("Unable to listen on " + _socketPath + ": " + _server.errorString());
            return true;
        }
        if (_lock.error() != QLockFile::LockFailedError)
            throw Exception("Unable to create " + _lock.fileName());
        if (Send(_socketPath, arguments))
            return false;
    }
    throw Exception("Pevra is already running, but does not answer.");
}

void SingleInstance::Release()
{
    _server.close();
    _lock.unlock();
}

bool SingleInstance::IsRunning(const Program& program)
{
    QLocalSocket socket;
    socket.connectToServer(SocketPathOf(program));
    return socket.state() != QLocalSocket::UnconnectedState;
}

Task<> SingleInstance::HandOver(const Program& program, const QStringList& arguments)
{
    return RunInBackground([path = SocketPathOf(program), arguments] { Send(path, arguments); });
}

void SingleInstance::_accept()
{
    while (auto* socket = _server.nextPendingConnection()) {
        if (_server.findChildren<QLocalSocket*>().size() > MostConnections) {
            delete socket;
            continue;
        }
        socket->setReadBufferSize(HandOverMessage::LargestMessage);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto& clock = Clock::Current();
        const auto alarm = clock.Schedule(HandOverTime, [socket] { _close(socket); });
        connect(socket, &QObject::destroyed, [&clock, alarm] { clock.Cancel(alarm); });
        auto reader = std::make_shared<HandOverMessage::Reader>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            try {
                const auto arguments = reader->Add(socket->readAll());
                if (!arguments)
                    return;
                Q_EMIT argumentsReceived(*arguments);
                socket->putChar(Taken);
                socket->disconnectFromServer();
            } catch (const std::exception& error) {
                _log.Error(error, "Dropping what another process handed over");
                _close(socket);
            }
        });
    }
}

void SingleInstance::_close(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace Pevra

#include "moc_SingleInstance.cpp"
