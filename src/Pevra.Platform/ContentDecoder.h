#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

namespace Pevra {

/// Undoes the Content-Encoding of an answer as its bytes arrive, so that a small compressed answer never becomes a
/// large one in memory before its size is known. Its failures are TransportExceptions whose message says what is wrong
/// with the answer: "cannot be decompressed".
class ContentDecoder
{
public:
    /// What a request may say that it accepts.
    static constexpr auto Accepted = "gzip, deflate";

    /// Throws a TransportException for an encoding that is not among the accepted ones.
    explicit ContentDecoder(const QByteArray& encoding);
    ~ContentDecoder();
    Q_DISABLE_COPY_MOVE(ContentDecoder)

    /// Hands what `encoded` decodes to over in pieces of 64 KB at most, until `take` returns false. Throws a
    /// TransportException for bytes that are not of the encoding.
    void Decode(QByteArrayView encoded, const std::function<bool(QByteArrayView)>& take);
    /// Throws a TransportException unless the bytes so far were whole; no bytes at all are an empty body.
    void Finish() const;

private:
    struct Inflater;
    std::unique_ptr<Inflater> _inflater;
    QByteArray _piece;
    bool _isWhole = false;
    bool _isEmpty = true;
};

} // namespace Pevra
