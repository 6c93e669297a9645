/*
 * Serves one socket, request after request, on the calling thread. For each message the library
 * parses the head and _read copies it into _request. The handler that runs before routing then
 * calls _answer, which reads the body, passes the request to the receiver and waits on an Exchange
 * for the reply. It fills in the library's response, which the library writes out after the
 * handler returns. The request is a member shared by these steps, so a connection handles one at a
 * time.
 */
#include "Connection.h"

#include <httplib.h>

namespace Pevra::Sandbox {

namespace {

/// A blocking socket, with or without TLS.
class SocketStream : public httplib::Stream
{
public:
    // BIO_NOCLOSE leaves the descriptor open when the BIO is freed, because it belongs to the
    // caller.
    SocketStream(int socket, SSL_CTX* tls) : _socket(socket), _bio(BIO_new_socket(socket, BIO_NOCLOSE))
    {
        // Reads and writes must block, as nothing here would retry one that could not finish at
        // once.
        BIO_socket_nbio(socket, 0);
        BIO_set_tcp_ndelay(socket, 1);
        // The TLS layer is pushed on top of the socket, and the 0 makes it the server's side of
        // the handshake.
        if (tls)
            _bio = BIO_push(BIO_new_ssl(tls, 0), _bio);
    }
    ~SocketStream() override { BIO_free_all(_bio); }
    Q_DISABLE_COPY_MOVE(SocketStream)

    bool is_readable() const override { return true; }
    // Both checks say yes without asking the socket. The wait happens in the read or write that
    // follows.
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override { return BIO_read(_bio, bytes, int(size)); }
    ssize_t write(const char* bytes, size_t size) override { return BIO_write(_bio, bytes, int(size)); }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return _socket; }

private:
    int _socket;
    BIO* _bio;
};

/// The library reads and writes the messages. The socket stays ours, because its own server can neither close a
/// connection without answering nor stop while a client keeps one open.
class Connection : httplib::Server
{
public:
    // The receiver is kept by reference and must outlive the connection.
    Connection(int socket, SSL_CTX* tls, const Listener::Receiver& receiver)
        : _stream(socket, tls), _isSecure(tls), _receiver(receiver)
    {
        svr_sock_ = socket; // Without one the library takes itself for stopped and streams nothing.
        set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            // "Handled" makes the library skip its own routing, which has no routes here.
            _answer(response);
            return HandlerResponse::Handled;
        });
        // Runs once the response is filled and before its head is written, so that an empty
        // ContentType sends no such header.
        set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            if (!_hasContentType)
                response.headers.erase("Content-Type");
        });
    }

    void Serve()
    {
        bool isClosed = false;
        // Ends when the library marks the connection as closed, or when a message cannot be
        // processed, for example because the client has left.
        while (!isClosed && process_request(_stream, false, isClosed, [this](auto& head) { _read(head); })) {
        }
    }

private:
    void _read(httplib::Request& head)
    {
        // Assigns a whole new request, so that no header or body of the previous one on this
        // connection remains.
        _request = {.Verb = QString::fromStdString(head.method),
                    .Target = QString::fromStdString(head.target),
                    .IsSecure = _isSecure};
        for (const auto& [name, value] : head.headers) {
            // Leaves out the address entries that the library puts among the headers itself. Names
            // become lower case, and of a repeated one the last value stays.
            if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_"))
                _request.Headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
        }
        head.headers.erase("Accept-Encoding"); // Bodies go out byte for byte.
    }

    // The library reads bodies during the routing that is skipped here. Bytes left on the socket
    // would be taken for the next request, and so would reading too far lose its start: hence the
    // limit to what is missing. Without a Content-Length the body is empty.
    bool _readBody()
    {
        char buffer[4096];
        for (qint64 missing = _request.Header("Content-Length").toLongLong(); missing > 0;) {
            const ssize_t count = _stream.read(buffer, std::min<size_t>(missing, sizeof buffer));
            if (count <= 0)
                return false;
            _request.Body.append(buffer, count);
            missing -= count;
        }
        return true;
    }

    void _answer(httplib::Response& response)
    {
        const int socket = _stream.socket();
        // Shared, because the receiver may keep it to reply later, and a streamed body needs it
        // after this method has returned.
        const auto exchange = std::make_shared<Exchange>();
        // A request whose body broke off does not reach the receiver.
        if (_readBody())
            _receiver(_request, exchange);
        const Answer answer = exchange->AwaitReply(socket);

        // Left unset, the status becomes 200, or 206 when a range was asked for.
        if (answer.Status != 200)
            response.status = answer.Status;
        for (const auto& [name, value] : answer.Headers.asKeyValueRange())
            response.set_header(name.toStdString(), value.toStdString());
        const std::string type = answer.ContentType.toStdString();
        _hasContentType = !type.empty();

        switch (answer.Delivery) {
        case Answer::Manner::Whole:
            response.set_content(answer.Body.toStdString(), type);
            break;
        case Answer::Manner::CutOff:
            // Promises the full size, writes half and reports failure: of 100 bytes the client
            // gets 50. The body is captured by copy because the library calls this after `answer`
            // is gone.
            response.set_content_provider(answer.Body.size(), type, [body = answer.Body](size_t, size_t, auto& sink) {
                sink.write(body.data(), body.size() / 2);
                return false;
            });
            break;
        case Answer::Manner::Streamed:
            response.set_chunked_content_provider(
                type,
                [=](size_t, httplib::DataSink& sink) {
                    // No bytes mean that the body is complete, and done() then sends the closing
                    // chunk. The last function runs when the library lets go of the response, so
                    // the exchange ends even if sending broke off.
                    if (const QByteArray bytes = exchange->AwaitBytes(socket); !bytes.isEmpty())
                        return sink.write(bytes.data(), bytes.size());
                    sink.done();
                    return true;
                },
                [=](bool) { exchange->End(); });
            break;
        case Answer::Manner::Generated:
            _generate(response, answer, type);
            break;
        case Answer::Manner::Close:
        case Answer::Manner::Hang:
            // With both directions shut, nothing that the library still writes reaches the client.
            // The descriptor itself stays open for its owner.
            shutdown(socket, SHUT_RDWR);
            break;
        }
    }

    /// Stops when the client leaves; an empty piece ends a chunked body, and cuts one of promised length short.
    static void _generate(httplib::Response& response, const Answer& answer, const std::string& type)
    {
        // Copied into the functions below, which run after the answer is gone.
        const auto next = answer.Generate;
        if (answer.PromisedLength >= 0) {
            response.set_content_provider(answer.PromisedLength, type, [next](size_t sent, size_t, auto& sink) {
                const QByteArray piece = next(qint64(sent));
                // An empty piece counts as failure here: if 100 bytes are promised and the pieces
                // end after 60, the client sees the body break off.
                return !piece.isEmpty() && sink.write(piece.data(), piece.size());
            });
            return;
        }
        response.set_chunked_content_provider(type, [next](size_t sent, httplib::DataSink& sink) {
            const QByteArray piece = next(qint64(sent));
            if (piece.isEmpty())
                sink.done();
            return piece.isEmpty() || sink.write(piece.data(), piece.size());
        });
    }

    SocketStream _stream;
    const bool _isSecure;
    const Listener::Receiver& _receiver;
    Request _request;
    bool _hasContentType = true;
};

} // namespace

// Blocks until the conversation is over. The caller still has to close the socket.
void ServeConnection(int socket, SSL_CTX* tls, const Listener::Receiver& receiver)
{
    Connection(socket, tls, receiver).Serve();
}

} // namespace Pevra::Sandbox
