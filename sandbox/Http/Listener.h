#pragma once

#include "Exchange.h"
#include "Request.h"
#include "sandbox/Authority.h"

#include <QTcpServer>

#include <map>
#include <thread>

struct ssl_ctx_st;

namespace Pevra::Sandbox {

/// Speaks HTTP on a free loopback port. Each connection has a thread, but requests are handed over on the main one.
class Listener : public QTcpServer
{
public:
    using Receiver = std::function<void(Request, std::shared_ptr<Exchange>)>;

    /// With an identity it speaks HTTPS.
    Listener(std::optional<Identity> identity, Receiver receiver);
    ~Listener() override;

    /// "https://127.0.0.1:port".
    QString Origin() const;
    void CloseConnections();

protected:
    void incomingConnection(qintptr socket) override;

private:
    void _serve(int socket);
    void _forget(int socket);

    const std::optional<Identity> _identity;
    const Receiver _receiver;
    std::shared_ptr<ssl_ctx_st> _tls;
    std::map<int, std::thread> _connections;
};

} // namespace Pevra::Sandbox
