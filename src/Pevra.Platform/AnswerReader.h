#pragma once

#include "ContentDecoder.h"

#include <QObject>

#include <memory>

class QNetworkReply;

namespace Pevra {

/// Reads an answer as it arrives, decoded, and ends the exchange as soon as its promised or received size is larger
/// than it may be. Qt holds no more than one read buffer of it meanwhile.
class AnswerReader : public QObject
{
public:
    /// How much of an answer Qt may hold before it is read.
    static constexpr qint64 ReadBuffer = 64 * 1024;

    /// An answer that refuses is text, whatever `largest` says. Without `mayBeCompressed` a compressed answer is
    /// refused.
    AnswerReader(QNetworkReply& reply, qint64 largest, bool mayBeCompressed);

    /// The bytes that have come over the network so far.
    qint64 Received() const { return _received; }
    bool IsRefusal() const { return _isRefusal; }
    /// The whole body, once the reply has finished; a TransportException when it was cut short in its encoding.
    QByteArray Take();

private:
    void _readHead();
    void _read();
    /// Whether the piece fits.
    bool _take(QByteArrayView piece);
    QString _problem(const QString& what) const;
    void _end(const QString& problem);

    QNetworkReply& _reply;
    const qint64 _asked;
    const bool _mayBeCompressed;
    qint64 _largest;
    bool _isRefusal = false;
    std::unique_ptr<ContentDecoder> _decoder;
    QByteArray _body;
    qint64 _received = 0;
};

} // namespace Pevra
