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

    /// Loads TLS and its authorities in the background, which the first request would else do on the main thread.
    static void Prepare();

    /// The whole answer, whatever its status; without one, a TransportException.
    static Task<HttpResponse> Send(HttpRequest request, Progress progress = {});

private:
    friend class HttpLineStream;

    static QNetworkReply* _start(const HttpRequest& request, Duration stallTimeout);
    static std::optional<TransportException> _failureOf(const QNetworkReply& reply);
};

} // namespace Pevra
