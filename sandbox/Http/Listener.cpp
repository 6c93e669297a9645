/*
 * Accepts loopback connections and runs each on its own thread, which passes requests to the
 * listener's thread through queued calls. A thread that is done asks in the same way to be joined
 * by _forget; the destructor shuts the sockets down and joins the remaining threads itself.
 * _connections is touched on the listener's thread alone.
 */
#include "Listener.h"

#include "Connection.h"
#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"

#include <openssl/ssl.h>

#include <sys/socket.h>
#include <unistd.h>

namespace Pevra::Sandbox {

Listener::Listener(std::optional<Identity> identity, Receiver receiver)
    : _identity(std::move(identity)), _receiver(std::move(receiver))
{
    if (!listen(QHostAddress::LocalHost))
        throw Exception("Cannot listen on loopback: " + errorString());
}

Listener::~Listener()
{
    CloseConnections();
    while (!_connections.empty())
        _forget(_connections.begin()->first);
}

QString Listener::Origin() const
{
    return Format("{0}://127.0.0.1:{1}", _identity ? "https" : "http", serverPort());
}

void Listener::CloseConnections()
{
    // Shut down but not closed: the threads still use the descriptors, and _forget closes them
    // after the join.
    for (const auto& [socket, thread] : _connections)
        shutdown(socket, SHUT_RDWR);
}

void Listener::incomingConnection(qintptr socket)
{
    // Made on first use: a test rarely calls more than one of the world's hosts.
    if (_identity && !_tls) {
        _tls.reset(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
        SSL_CTX_use_certificate(_tls.get(), _identity->Certificate.get());
        SSL_CTX_use_PrivateKey(_tls.get(), _identity->Key.get());
    }
    _connections.emplace(socket, std::thread(&Listener::_serve, this, socket));
}

void Listener::_serve(int socket)
{
    ServeConnection(socket, _tls.get(), [this](const Request& request, const std::shared_ptr<Exchange>& exchange) {
        QMetaObject::invokeMethod(this, [=, this] { _receiver(request, exchange); }, Qt::QueuedConnection);
    });
    shutdown(socket, SHUT_RDWR);
    QMetaObject::invokeMethod(this, [=, this] { _forget(socket); }, Qt::QueuedConnection);
}

void Listener::_forget(int socket)
{
    // The entry goes before the descriptor is closed, since the system may give the same number to
    // the next connection.
    _connections.extract(socket).mapped().join();
    ::close(socket);
}

} // namespace Pevra::Sandbox
