/*
 * Keeps one HTTP line stream open to a relay topic and turns its lines into messageReceived
 * signals. The constructor, a network change and a resume go through _connectAfresh, which resets
 * the pause; the retry timer goes straight to _connect, so the pause can keep growing. A stream
 * that ends or cannot be made leads to _retryLater.
 */
#include "RelaySubscription.h"

#include "Pevra.Platform/HttpLineStream.h"
#include "Pevra.Platform/Notifications/ToastNotification.h"
#include "Pevra.Toolkit/Json.h"

namespace Pevra {

namespace {

constexpr Duration ShortestPause = 1s;
constexpr Duration LongestPause = 1min;
/// A relay sends a line every 45 seconds to show that it is there.
constexpr Duration SilenceTimeout = 2min;

// The relay may send each character of a message as a six-character escape.
static_assert(RelaySubscription::LargestLine >= 6 * ToastNotification::LargestXml);

/// Empty unless a text stands at this place.
QString TextAt(const Json& object, const char* pointer)
{
    const Json::json_pointer place(pointer);
    return object.contains(place) && object[place].is_string() ? object[place].get<QString>() : QString();
}

} // namespace

RelaySubscription::RelaySubscription(const QString& topicUri)
    : _streamUrl(topicUri + "/json"), _retry(ShortestPause, [this] { _connect(); })
{
    connect(&_network, &NetworkInformation::networkStatusChanged, this, &RelaySubscription::_connectAfresh);
    connect(&_power, &PowerEvents::resuming, this, &RelaySubscription::_connectAfresh);
    _connectAfresh();
}

RelaySubscription::~RelaySubscription() = default;

void RelaySubscription::_connectAfresh()
{
    _nextPause = ShortestPause;
    _connect();
}

void RelaySubscription::_connect()
{
    // A retry that is still pending would otherwise fire later and replace the connection made
    // here.
    _retry.Stop();
    try {
        _stream = std::make_unique<HttpLineStream>(_streamUrl, SilenceTimeout, LargestLine);
        connect(_stream.get(), &HttpLineStream::lineReceived, this, &RelaySubscription::_read);
        connect(_stream.get(), &HttpLineStream::ended, this, &RelaySubscription::_retryLater);
    } catch (const std::exception& error) {
        _retryLater(MessageOf(error));
    }
}

void RelaySubscription::_retryLater(const QString& reason)
{
    _log.Info("Not connected to the push relay ({0}); trying again in {1} s", reason, _nextPause / 1s);
    // The timer gets the present pause, the one just logged, and the field gets its double: 1, 2,
    // 4, 8, 16, 32, then 60 s for each further loss.
    _retry.SetInterval(std::exchange(_nextPause, std::min(2 * _nextPause, LongestPause)));
    _retry.Start();
}

std::optional<RelaySubscription::Line> RelaySubscription::Read(const QByteArray& line)
{
    if (line.size() > LargestLine)
        return std::nullopt;
    const auto object = ParseJson(QString::fromUtf8(line));
    if (!object || !object->is_object())
        return std::nullopt;
    // Other events give a Line that is no message, which _read still takes as a sign of life.
    if (TextAt(*object, "/event") != "message")
        return Line();
    return Line{true, TextAt(*object, "/message"), TextAt(*object, "/tags/0")};
}

void RelaySubscription::_read(const QByteArray& line)
{
    const auto read = Read(line);
    if (!read)
        return;
    // A JSON object shows that the relay answers, so the next loss is retried after one second. A
    // line that is none returns above and leaves the pause growing.
    _nextPause = ShortestPause;
    if (read->IsMessage)
        Q_EMIT messageReceived(read->Body, read->Tag);
}

} // namespace Pevra

#include "moc_RelaySubscription.cpp"
