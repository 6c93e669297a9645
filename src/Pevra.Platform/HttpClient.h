#pragma once

#include "HttpMessages.h"

#include "Pevra.Toolkit/Clock.h"

#include <functional>

class QNetworkReply;

namespace Pevra {

/// HTTP and HTTPS for the whole process. Certificates are always verified, nobody is prompted, and a write is sent
/// exactly once. Every exchange is bounded in time and in the memory that its answer takes.
class HttpClient
{
public:
    /// `total` is -1 while the size is unknown.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    /// How long an exchange may go without progress, in real time.
    static inline Duration StallTimeout = 30s;
    /// How long an exchange may take from being sent to its last byte, in real time, however steadily it trickles.
    /// A file earns a second more for every `SlowestFile` bytes that have come, up to `LongestFile`, so that a slow
    /// line still brings a recording while a trickle is ended.
    static inline Duration Deadline = 1min;
    static constexpr qint64 SlowestFile = 16 * 1024;
    static inline Duration LongestFile = 30min;

    /// The most that an answer read as text, or one line of a stream, may hold. No answer of the cloud comes near it;
    /// a larger one is a TransportException, before it is read into memory whole. A refusal is always text.
    static constexpr qint64 LargestText = 4 * 1024 * 1024;
    /// For files, such as recordings, which are as large as they are. They are asked for without compression.
    static constexpr qint64 Unbounded = std::numeric_limits<qint64>::max();

    /// Loads TLS and its authorities in the background, which the first request would else do on the main thread.
    static void Prepare();

    /// The whole answer, whatever its status; without one, with one larger than `largest` or one that cannot be
    /// decompressed, a TransportException. From now on the log masks each secret that the request carries.
    static Task<HttpResponse> Send(HttpRequest request, Progress progress = {}, qint64 largest = LargestText);

private:
    friend class HttpLineStream;

    /// The exchange, which says that it takes the given Content-Encoding.
    static QNetworkReply* _start(const HttpRequest& request, const QByteArray& acceptedEncoding);
    static std::optional<TransportException> _failureOf(const QNetworkReply& reply);
};

} // namespace Pevra
