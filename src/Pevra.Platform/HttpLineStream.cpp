/*
 * Turns an answer that keeps coming into lines, emitting each one without its line ending. Bytes
 * after the last line feed wait in _partial for the next read. Silence, a line that is too long
 * and the end of the reply all lead to _end, which lets go of the reply before it tells the
 * reason.
 */
#include "HttpLineStream.h"

#include "Pevra.Toolkit/Format.h"

#include <QNetworkReply>

namespace Pevra {

HttpLineStream::HttpLineStream(const QUrl& url, Duration silenceTimeout, qint64 largestLine)
    : _reply(HttpClient::_start({"GET", url}, "identity")), _largestLine(largestLine)
{
    // Holds one line at most, besides Qt's socket buffer.
    _reply->setReadBufferSize(largestLine + 1);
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
    if (!HttpResponse{_status()}.IsSuccess()) {
        // The body of a refusal is left unread, and the status is told when the reply finishes.
        // One that fills the limited read buffer could not get that far, so it is ended here.
        if (_reply->bytesAvailable() >= _largestLine)
            _end("A line of the answer is too long");
        return;
    }
    // A receiver of lineReceived may delete this stream, after which no member may be touched.
    const QPointer alive(this);
    // Bytes kept from earlier hold no line feed, so the search skips them: with "ab" kept and
    // "c\nd" arriving, it starts at 2, emits "abc" and keeps "d".
    auto searched = _partial.size();
    _partial += _reply->readAll();
    qsizetype start = 0;
    for (qsizetype end; (end = _partial.indexOf('\n', searched)) >= 0; start = searched = end + 1) {
        // The limit includes the line feed: at 10, nine bytes before it pass and ten do not.
        if (end - start >= _largestLine)
            return _end("A line of the answer is too long");
        const auto line = _partial.sliced(start, end - start);
        // Only a complete line counts as a sign of life; bytes without a line feed do not restart
        // the timer.
        _silence.start();
        Q_EMIT lineReceived(line.endsWith('\r') ? line.chopped(1) : line);
        if (!alive || !_reply)
            return;
    }
    _partial.remove(0, start);
    if (_partial.size() > _largestLine)
        _end("A line of the answer is too long");
}

void HttpLineStream::_end(const QString& reason)
{
    _hangUp();
    // Comes last, since the receiver may delete the stream.
    Q_EMIT ended(reason);
}

void HttpLineStream::_hangUp()
{
    _silence.stop();
    // Emptying the field first makes a second call do nothing, as when the destructor runs after
    // _end.
    if (const auto reply = std::exchange(_reply, nullptr)) {
        reply->disconnect(this);
        // Deleting a reply aborts it; doing either inside one of its signals is not safe.
        reply->deleteLater();
    }
}

} // namespace Pevra

#include "moc_HttpLineStream.cpp"
