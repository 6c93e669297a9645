#pragma once

#include "Answer.h"
#include "Request.h"

namespace Pevra::Sandbox {

class Exchange;
class Listener;

enum class Scheme { Https, Http, UntrustedHttps };

/// One service of the world outside: its routes, the journal of what it was asked, and the faults a test gave it.
/// Routes run on the main thread.
///
/// A pattern is a verb and a path below the host's prefix: "GET dings/{id}/recording". "{name}" stands for one
/// segment or part of one, "{name*}" for the rest of the path, and the pattern "*" for every request.
class Host
{
public:
    using Handler = std::function<Answer(const Request&)>;

    explicit Host(QString prefix = "/", Scheme scheme = Scheme::Https);
    ~Host();
    Q_DISABLE_COPY_MOVE(Host)

    /// "https://127.0.0.1:port".
    QString Origin() const;
    /// The address of a path below the prefix.
    QString Url(const QString& path = {}) const { return Origin() + _prefix + path; }
    /// Serves the same routes on one more port, and gives that origin.
    QString AlsoListen(Scheme scheme);

    /// The first route that matches answers; none gives 404.
    void Route(const QString& pattern, Handler handler);
    template <typename Feature, typename Method>
    void Route(const QString& pattern, Feature* feature, Method method)
    {
        Route(pattern, std::bind_front(method, feature));
    }

    /// An unreachable host closes every connection unanswered, and its journal sees nothing.
    void SetReachable(bool isReachable);

    /// Gives the answer, in place of the route's, to the next request that matches. Several are used in order.
    void Once(const QString& pattern, Answer answer);
    /// The same for every request that no Once takes, until Restore; the latest that matches holds.
    void Always(const QString& pattern, Answer answer);
    /// Forgets every Once and Always.
    void Restore();
    /// Answers the requests that hang: as their routes would now, or with the given answer.
    void Release(const QString& pattern = "*", const std::optional<Answer>& answer = {});

    /// The journal, oldest first.
    std::vector<Request> Requests(const QString& pattern = "*") const;
    int Count(const QString& pattern = "*") const { return int(Requests(pattern).size()); }
    /// Fails when there was none.
    Request LastRequest(const QString& pattern = "*") const;
    void ClearJournal() { _journal.clear(); }

private:
    template <typename T>
    using ByPattern = std::vector<std::pair<QString, T>>;

    void _receive(Request request, const std::shared_ptr<Exchange>& exchange);
    void _reply(const Request& request, const std::shared_ptr<Exchange>& exchange, Answer answer);
    std::optional<Answer> _takeFault(const Request& request);
    Answer _route(Request request) const;
    std::optional<QMap<QString, QString>> _match(const QString& pattern, const Request& request) const;

    const QString _prefix;
    bool _isReachable = true;
    ByPattern<Handler> _routes;
    ByPattern<Answer> _once;
    ByPattern<Answer> _always;
    std::vector<std::pair<Request, std::shared_ptr<Exchange>>> _hanging;
    std::vector<Request> _journal;
    std::vector<std::unique_ptr<Listener>> _listeners;
};

} // namespace Pevra::Sandbox
