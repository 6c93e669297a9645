#pragma once

#include "HttpClient.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace Pevra {

/// A GET whose answer goes on for as long as the server likes, read line by line. Destroying it hangs up, silently;
/// a handler of its signals may do so.
class HttpLineStream : public QObject
{
    Q_OBJECT

public:
    /// The stream ends when no whole line arrives for `silenceTimeout` of real time, so that one that trickles without
    /// ending its lines is ended too, or once a line, whole or not, holds more than `largestLine` bytes. A bad address
    /// is thrown at once.
    HttpLineStream(const QUrl& url, Duration silenceTimeout, qint64 largestLine = HttpClient::LargestText);
    ~HttpLineStream() override;

Q_SIGNALS:
    /// A whole line of a successful answer, without its line end.
    void lineReceived(const QByteArray& line);
    /// The last signal, whoever ended the stream; the reason is fit for a log.
    void ended(const QString& reason);

private:
    int _status() const;
    void _readLines();
    void _end(const QString& reason);
    void _hangUp();

    QPointer<QNetworkReply> _reply;
    QTimer _silence;
    const qint64 _largestLine;
    /// What has arrived of a line, which is searched for its end only where it grew.
    QByteArray _partial;
};

} // namespace Pevra
