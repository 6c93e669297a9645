/*
 * Gives requests their answers by matching them against patterns. A listener calls _receive,
 * which, while the host is reachable, journals the request, then looks for a fault in _once and
 * _always before it asks the routes. _reply hands the result to the exchange, or parks both in
 * _hanging until Release. None of this state has a lock, so the public methods belong on the
 * thread that runs the routes.
 */
#include "Host.h"

#include "Listener.h"
#include "Pevra.Toolkit/Exception.h"

#include <QRegularExpression>

namespace Pevra::Sandbox {

namespace {

/// Keeps a sandbox that runs for days from growing without end.
constexpr size_t JournalLimit = 10'000;

// Escaping comes first, so the replacements look for escaped braces: "dings/{id}" becomes
// "dings\/\{id\}" and then "dings\/(?<id>[^/]+)", anchored at both ends. The reference holds until
// the next new pattern, when the hash may move its entries.
const QRegularExpression& ExpressionOf(const QString& pattern)
{
    static QHash<QString, QRegularExpression> compiled;
    if (!compiled.contains(pattern)) {
        QString expression = QRegularExpression::escape(pattern);
        expression.replace(QRegularExpression(R"(\\\{(\w+)\\\*\\\})"), R"((?<\1>.*))");
        expression.replace(QRegularExpression(R"(\\\{(\w+)\\\})"), R"((?<\1>[^/]+))");
        compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(expression)));
    }
    return compiled[pattern];
}

} // namespace

Host::Host(QString prefix, Scheme scheme) : _prefix(std::move(prefix))
{
    AlsoListen(scheme);
}

// Defined here because Listener is incomplete in the header, where unique_ptr could not delete it.
Host::~Host() = default;

QString Host::Origin() const
{
    return _listeners.front()->Origin();
}

QString Host::AlsoListen(Scheme scheme)
{
    std::optional<Identity> identity;
    if (scheme != Scheme::Http)
        identity = (scheme == Scheme::Https ? Authority::Trusted() : Authority::Untrusted()).Localhost();
    _listeners.push_back(std::make_unique<Listener>(identity, std::bind_front(&Host::_receive, this)));
    return _listeners.back()->Origin();
}

void Host::Route(const QString& pattern, Handler handler)
{
    _routes.emplace_back(pattern, std::move(handler));
}

void Host::SetReachable(bool isReachable)
{
    _isReachable = isReachable;
    if (isReachable)
        return;
    // These get no answer; the shutdown below is what ends a wait in Exchange.
    _hanging.clear();
    for (const auto& listener : _listeners)
        listener->CloseConnections();
}

void Host::Once(const QString& pattern, Answer answer)
{
    _once.emplace_back(pattern, std::move(answer));
}

void Host::Always(const QString& pattern, Answer answer)
{
    _always.emplace(_always.begin(), pattern, std::move(answer));
}

void Host::Restore()
{
    _once.clear();
    _always.clear();
}

void Host::Release(const QString& pattern, const std::optional<Answer>& answer)
{
    // The list is taken out first because _reply adds to it again when a route answers Hang.
    // Faults are not asked, so an Always that hangs doesn't catch a released request anew.
    for (const auto& [request, exchange] : std::exchange(_hanging, {})) {
        if (_match(pattern, request))
            _reply(request, exchange, answer ? *answer : _route(request));
        else
            _hanging.emplace_back(request, exchange);
    }
}

std::vector<Request> Host::Requests(const QString& pattern) const
{
    std::vector<Request> requests;
    for (const Request& request : _journal) {
        // The journal keeps requests without parameters; they are filled in here for the pattern
        // asked about.
        if (const auto parameters = _match(pattern, request))
            requests.emplace_back(request).Parameters = *parameters;
    }
    return requests;
}

Request Host::LastRequest(const QString& pattern) const
{
    const auto requests = Requests(pattern);
    if (requests.empty())
        throw std::logic_error("No request matched " + pattern.toStdString());
    return requests.back();
}

void Host::_receive(Request request, const std::shared_ptr<Exchange>& exchange)
{
    if (!_isReachable)
        return exchange->Reply(Answer::Close());
    // Dropping half at once spares moving the whole list for each request: the 10,001st finds
    // 10,000, drops the oldest 5,000 and leaves 5,001 with itself. Counts shrink accordingly.
    if (_journal.size() == JournalLimit)
        _journal.erase(_journal.begin(), _journal.begin() + JournalLimit / 2);
    _journal.push_back(request);
    const auto fault = _takeFault(request);
    _reply(request, exchange, fault ? *fault : _route(request));
}

void Host::_reply(const Request& request, const std::shared_ptr<Exchange>& exchange, Answer answer)
{
    if (answer.Delivery == Answer::Manner::Hang) {
        _hanging.emplace_back(request, exchange);
        return;
    }
    // Taken out before the answer is moved away, and called after Reply, so that the stream's
    // writes follow the answer.
    const auto onStream = std::exchange(answer.OnStream, {});
    exchange->Reply(std::move(answer));
    if (onStream)
        onStream(exchange);
}

std::optional<Answer> Host::_takeFault(const Request& request)
{
    const auto matches = [&](const auto& fault) { return _match(fault.first, request).has_value(); };
    if (const auto once = std::ranges::find_if(_once, matches); once != _once.end()) {
        Answer answer = std::move(once->second);
        _once.erase(once);
        return answer;
    }
    if (const auto always = std::ranges::find_if(_always, matches); always != _always.end())
        return always->second;
    return std::nullopt;
}

Answer Host::_route(Request request) const
{
    try {
        for (const auto& [pattern, handler] : _routes) {
            if (const auto parameters = _match(pattern, request)) {
                request.Parameters = *parameters;
                return handler(request);
            }
        }
        return Refusal::NotFound().Reply;
    } catch (const Refusal& refusal) {
        return refusal.Reply;
    } catch (const std::exception& error) {
        return Answer::Error(500, MessageOf(error));
    }
}

std::optional<QMap<QString, QString>> Host::_match(const QString& pattern, const Request& request) const
{
    QMap<QString, QString> parameters;
    // Comes before the prefix check, so "*" also matches paths outside the prefix.
    if (pattern == "*")
        return parameters;
    const QString path = request.Path();
    if (!path.startsWith(_prefix))
        return std::nullopt;
    // With the prefix "/", a GET of /dings/42/recording is matched as "GET dings/42/recording".
    // The path is already decoded, so %2F counts as a slash.
    const auto match = ExpressionOf(pattern).match(request.Verb + ' ' + path.sliced(_prefix.size()));
    if (!match.hasMatch())
        return std::nullopt;
    // Group 0 is the whole match and has no name.
    for (const QString& name : match.regularExpression().namedCaptureGroups().mid(1))
        parameters[name] = match.captured(name);
    return parameters;
}

} // namespace Pevra::Sandbox
