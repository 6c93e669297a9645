// A compressed answer, in the pieces that the network happens to bring it in, against the limit of a text. The first
// byte chooses the size of the pieces.

#include "Pevra.Platform/ContentDecoder.h"
#include "Pevra.Platform/HttpMessages.h"
#include "Support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Pevra;
    constexpr qint64 Largest = 1 << 20;
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] * 64;
    const QByteArrayView answer(data + 1, qsizetype(size - 1));
    qint64 decoded = 0;
    const auto take = [&](QByteArrayView bytes) {
        decoded += bytes.size();
        return decoded <= Largest;
    };
    try {
        ContentDecoder decoder("gzip");
        for (qsizetype at = 0; at < answer.size() && decoded <= Largest; at += piece)
            decoder.Decode(answer.sliced(at, std::min(piece, answer.size() - at)), take);
        if (decoded <= Largest)
            decoder.Finish();
    } catch (const TransportException&) {
        // The exchange fails, as it would without an answer.
    }
    if (decoded > Largest + 64 * 1024)
        __builtin_trap();
    return 0;
}
