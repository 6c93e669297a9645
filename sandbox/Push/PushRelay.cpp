/*
 * Passes messages on as lines of JSON to the streams that are open on a topic. Streams are grouped
 * by the topic's whole address, which the routes rebuild with host.Url, so a posted message and a
 * direct call of Publish reach the same subscribers. A timer keeps the streams alive and clears
 * away the closed ones.
 */
#include "PushRelay.h"

#include "Pevra.Toolkit/Format.h"

namespace Pevra::Sandbox {

namespace {

void Send(Stream& stream, const Json& line)
{
    stream.Write(JsonText(line).toUtf8() + '\n');
}

} // namespace

PushRelay::PushRelay(World& world)
{
    auto& host = world.PushRelay;
    host.Route("GET {topic}/json",
               [this, &host](const Request& request) { return _subscribe(host.Url(request.Parameters["topic"])); });
    host.Route("POST {topic}", [this, &host](const Request& request) {
        // Empty parts are skipped, so "a,,b" gives two tags and an empty header gives none.
        return Answer::Ok(Publish(host.Url(request.Parameters["topic"]), QString::fromUtf8(request.Body),
                                  request.Header("Tags").split(',', Qt::SkipEmptyParts)));
    });
}

Json PushRelay::Publish(const QString& topicUri, const QString& message, const QStringList& tags)
{
    auto line = _line(topicUri, "message");
    line["message"] = message;
    for (const auto& tag : tags)
        line["tags"].push_back(tag);
    for (const auto& stream : _subscribers[topicUri])
        Send(*stream, line);
    return line;
}

int PushRelay::Subscribers(const QString& topicUri)
{
    // Closed streams stay in the list until the next keepalive, so they must not be counted.
    return int(std::ranges::count_if(_subscribers[topicUri], &Stream::IsOpen));
}

void PushRelay::DropSubscribers()
{
    // The map is emptied before the streams end, so nothing that ending them sets off can find
    // them there.
    for (const auto& [topicUri, streams] : std::exchange(_subscribers, {}))
        std::ranges::for_each(streams, &Stream::End);
}

Answer PushRelay::_subscribe(const QString& topicUri)
{
    return Answer::Streamed("application/x-ndjson", [this, topicUri](const std::shared_ptr<Stream>& stream) {
        // Sent before the stream joins the list, so "open" is its first line.
        Send(*stream, _line(topicUri, "open"));
        _subscribers[topicUri].push_back(stream);
        if (!_keepAliveTimer.IsRunning())
            _keepAliveTimer.Start();
    });
}

void PushRelay::_keepAlive()
{
    for (auto& [topicUri, streams] : _subscribers) {
        std::erase_if(streams, std::not_fn(&Stream::IsOpen));
        for (const auto& stream : streams)
            Send(*stream, _line(topicUri, "keepalive"));
    }
}

Json PushRelay::_line(const QString& topicUri, const QString& event)
{
    // One counter serves all topics, so ids keep rising across them. The topic is the address's
    // last part: one that ends in "/door" gives "door".
    return {{"id", ToText(++_lines)},
            {"time", Clock::Current().Now().toSecsSinceEpoch()},
            {"event", event},
            {"topic", topicUri.section('/', -1)}};
}

} // namespace Pevra::Sandbox
