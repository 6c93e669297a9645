/*
 * Takes the body out of a network reply piece by piece while it is still arriving, undoing its
 * content encoding on the way. The head comes first, because it fixes the size limit and the
 * decoder that later reads rely on. Reads then pass their bytes, decoded or plain, to one place
 * that checks the limit and appends. A problem found on the way drops the body and ends the
 * exchange, while Take drains what is left and hands the body over.
 */
#include "AnswerReader.h"

#include "ExchangeEnding.h"
#include "HttpClient.h"

#include "Pevra.Toolkit/Format.h"

#include <QNetworkReply>

namespace Pevra {

AnswerReader::AnswerReader(QNetworkReply& reply, qint64 largest, bool mayBeCompressed)
    : _reply(reply), _asked(largest), _mayBeCompressed(mayBeCompressed), _largest(largest)
{
    reply.setReadBufferSize(ReadBuffer);
    connect(&reply, &QNetworkReply::metaDataChanged, this, &AnswerReader::_readHead);
    connect(&reply, &QIODevice::readyRead, this, &AnswerReader::_read);
    connect(&reply, &QNetworkReply::finished, this, &AnswerReader::_read);
}

QByteArray AnswerReader::Take()
{
    _read();
    try {
        if (_decoder)
            _decoder->Finish();
    } catch (const std::exception& error) {
        throw TransportException(_problem(MessageOf(error)));
    }
    return std::exchange(_body, {});
}

void AnswerReader::_readHead()
{
    const auto status = _reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    _isRefusal = status >= 300;
    // Starts from _asked again on each run, so that the lower cap of a refusal does not outlast a
    // later head.
    _largest = _isRefusal ? std::min(_asked, HttpClient::LargestText) : _asked;
    // A missing length reads as 0 and passes, and a compressed answer states its encoded size;
    // _take checks what really comes out.
    if (_reply.header(QNetworkRequest::ContentLengthHeader).toLongLong() > _largest)
        return _end(_problem(Format("is larger than {0} bytes", _largest)));
    const auto encoding = _reply.rawHeader("Content-Encoding").trimmed();
    if (encoding.isEmpty() || encoding.compare("identity", Qt::CaseInsensitive) == 0)
        return _decoder.reset();
    if (!_mayBeCompressed)
        return _end(_problem(Format("is encoded as {0}, which was not asked for", encoding)));
    try {
        _decoder = std::make_unique<ContentDecoder>(encoding);
    } catch (const std::exception& error) {
        _end(_problem(MessageOf(error)));
    }
}

void AnswerReader::_read()
{
    const auto take = [this](QByteArrayView piece) { return _take(piece); };
    while (_reply.bytesAvailable() > 0 && !EndedFor(_reply)) {
        const auto bytes = _reply.read(ReadBuffer);
        _received += bytes.size();
        try {
            if (_decoder)
                _decoder->Decode(bytes, take);
            else
                take(bytes);
        } catch (const std::exception& error) {
            return _end(_problem(MessageOf(error)));
        }
    }
}

bool AnswerReader::_take(QByteArrayView piece)
{
    // Counts decoded bytes: with a limit of 100 and 90 held, a piece of 10 fits and one of 11 ends
    // the exchange.
    const auto size = _body.size() + piece.size();
    if (size > _largest) {
        _end(_problem(Format("is larger than {0} bytes", _largest)));
        return false;
    }
    // Growing by half again, as Qt would, may take twice the limit.
    if (size > _body.capacity())
        _body.reserve(qsizetype(std::min<qint64>(std::max<qint64>(size, 2 * _body.capacity()), _largest)));
    _body += piece;
    return true;
}

QString AnswerReader::_problem(const QString& what) const
{
    return Format("The answer from {0} {1}", _reply.url().host(), what);
}

void AnswerReader::_end(const QString& problem)
{
    _body.clear();
    EndExchange(_reply, problem);
}

} // namespace Pevra
