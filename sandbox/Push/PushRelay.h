#pragma once

#include "Pevra.Toolkit/Timer.h"
#include "sandbox/World.h"

#include <map>

namespace Pevra::Sandbox {

/// The push relay: what is posted to a topic goes to everyone who streams that topic now, and is not kept.
class PushRelay : public Feature
{
public:
    explicit PushRelay(World& world);

    /// `topicUri` is the topic's whole address. Gives the line that its subscribers get.
    Json Publish(const QString& topicUri, const QString& message, const QStringList& tags = {});
    int Subscribers(const QString& topicUri);
    /// Ends every stream, as a restart of the relay would.
    void DropSubscribers();

private:
    Answer _subscribe(const QString& topicUri);
    void _keepAlive();
    Json _line(const QString& topicUri, const QString& event);

    std::map<QString, std::vector<std::shared_ptr<Stream>>> _subscribers;
    int _lines = 0;
    Timer _keepAliveTimer{45s, [this] { _keepAlive(); }};
};

} // namespace Pevra::Sandbox
