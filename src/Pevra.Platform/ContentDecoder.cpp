#include "ContentDecoder.h"

#include "HttpMessages.h"

#include "Pevra.Toolkit/Format.h"

#include <zlib.h>

namespace Pevra {

namespace {

constexpr uInt Piece = 64 * 1024;
/// Takes either a gzip or a zlib header, since servers send both as "deflate".
constexpr int EitherHeader = MAX_WBITS + 32;

TransportException Undecodable()
{
    return TransportException("cannot be decompressed");
}

} // namespace

struct ContentDecoder::Inflater : z_stream
{
    Inflater() : z_stream()
    {
        if (inflateInit2(this, EitherHeader) != Z_OK)
            throw Exception("The decompressor cannot be made");
    }
    ~Inflater() { inflateEnd(this); }
    Q_DISABLE_COPY_MOVE(Inflater)
};

ContentDecoder::ContentDecoder(const QByteArray& encoding)
{
    const auto name = encoding.trimmed().toLower();
    if (name != "gzip" && name != "x-gzip" && name != "deflate")
        throw TransportException(Format("is encoded as {0}, which was not asked for", name));
    _inflater = std::make_unique<Inflater>();
}

ContentDecoder::~ContentDecoder() = default;

void ContentDecoder::Decode(QByteArrayView encoded, const std::function<bool(QByteArrayView)>& take)
{
    auto& stream = *_inflater;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(encoded.data()));
    stream.avail_in = uInt(encoded.size());
    _isEmpty = _isEmpty && encoded.isEmpty();
    _piece.resize(Piece);
    while (stream.avail_in > 0) {
        // A gzip answer may be several members, one after the other.
        if (_isWhole) {
            inflateReset(&stream);
            _isWhole = false;
        }
        stream.next_out = reinterpret_cast<Bytef*>(_piece.data());
        stream.avail_out = Piece;
        // With room on both sides it always makes progress, or fails.
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            _isWhole = true;
        else if (result != Z_OK)
            throw Undecodable();
        if (!take(QByteArrayView(_piece).first(Piece - stream.avail_out)))
            return;
    }
}

void ContentDecoder::Finish() const
{
    if (!_isWhole && !_isEmpty)
        throw Undecodable();
}

} // namespace Pevra
