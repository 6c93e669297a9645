#pragma once

#include "HttpMessages.h"

#include "Pevra.Toolkit/Clock.h"

#include <functional>

class QNetworkReply;

namespace Pevra {

/// HTTP and HTTPS for the whole process. Certificates are always verified, nobody is prompted, and a write is sent
/// exactly once.
class HttpClient
{
public:
    /// `total` is -1 while the size is unknown.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    /// How long an exchange may go without progress, in real time.
    static inline Duration StallTimeout = 30s;

    /// The most that an answer read as text, or one line of a stream, may hold. No answer of the cloud comes near it;
    /// a larger one is a TransportException, before it is read into memory whole.
    static constexpr qint64 LargestText = 4 * 1024 * 1024;
    /// For files, such as recordings, which are as large as they are.
    static constexpr qint64 Unbounded = std::numeric_limits<qint64>::max();

    /// Loads TLS and its authorities in the background, which the first request would else do on the main thread.
    static void Prepare();

    /// The whole answer, whatever its status; without one, or with one larger than `largest`, a TransportException.
    /// From now on the log masks each secret that the request carries.
    static Task<HttpResponse> Send(HttpRequest request, Progress progress = {}, qint64 largest = LargestText);

private:
    friend class HttpLineStream;

    static QNetworkReply* _start(const HttpRequest& request, Duration stallTimeout);
    static std::optional<TransportException> _failureOf(const QNetworkReply& reply);
};

} // namespace Pevra
