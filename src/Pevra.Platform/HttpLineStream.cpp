#include "HttpLineStream.h"

#include "Pevra.Toolkit/Format.h"

#include <QNetworkReply>

namespace Pevra {

HttpLineStream::HttpLineStream(const QUrl& url, Duration silenceTimeout)
    : _reply(HttpClient::_start({"GET", url}, "identity"))
{
    // Holds one line at most, besides Qt's socket buffer.
    _reply->setReadBufferSize(HttpClient::LargestText + 1);
    _silence.setSingleShot(true);
    connect(&_silence, &QTimer::timeout, this,
            [this] { _end(Format("No answer from {0}: The server stopped answering", _reply->url().host())); });
    _silence.start(silenceTimeout);
    connect(_reply, &QNetworkReply::readyRead, this, &HttpLineStream::_readLines);
    connect(_reply, &QNetworkReply::finished, this, [this] {
        const auto failure = HttpClient::_failureOf(*_reply);
        _end(failure ? MessageOf(*failure) : Format("The answer ended with status {0}", _status()));
    });
}

HttpLineStream::~HttpLineStream()
{
    _hangUp();
}

int HttpLineStream::_status() const
{
    return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void HttpLineStream::_readLines()
{
    const QPointer alive(this);
    const bool isSuccess = HttpResponse{_status()}.IsSuccess();
    while (isSuccess && _reply->canReadLine()) {
        auto line = _reply->readLine();
        if (line.size() > HttpClient::LargestText)
            return _end("A line of the answer is too long");
        line.chop(line.endsWith("\r\n") ? 2 : 1);
        _silence.start();
        Q_EMIT lineReceived(line);
        if (!alive || !_reply)
            return;
    }
    if (_reply->bytesAvailable() > HttpClient::LargestText)
        _end("A line of the answer is too long");
}

void HttpLineStream::_end(const QString& reason)
{
    _hangUp();
    Q_EMIT ended(reason);
}

void HttpLineStream::_hangUp()
{
    _silence.stop();
    if (const auto reply = std::exchange(_reply, nullptr)) {
        reply->disconnect(this);
        // Deleting a reply aborts it; doing either inside one of its signals is not safe.
        reply->deleteLater();
    }
}

} // namespace Pevra

#include "moc_HttpLineStream.cpp"
