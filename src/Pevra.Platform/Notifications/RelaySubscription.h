#pragma once

#include "Pevra.Platform/Lifecycle/PowerEvents.h"
#include "Pevra.Platform/NetworkInformation.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/Timer.h"

namespace Pevra {

class HttpLineStream;

/// Listens to one topic of the push relay for as long as it lives. It connects again after a loss, ever more slowly,
/// and at once when the machine wakes up or changes its network, which kills a connection without a sign.
class RelaySubscription : public QObject
{
    Q_OBJECT

public:
    explicit RelaySubscription(const QString& topicUri);
    ~RelaySubscription() override;

    /// One line of the relay's stream. Only a message has a body.
    struct Line
    {
        bool IsMessage = false;
        QString Body;
        QString Tag;
    };
    /// Room for a message's largest XML even with each of its characters escaped; a longer line ends the connection.
    static constexpr qint64 LargestLine = 128 * 1024;

    /// None when the line is no JSON object.
    static std::optional<Line> Read(const QByteArray& line);

Q_SIGNALS:
    /// `tag` is the first of the tags that the sender gave the message, or empty.
    void messageReceived(const QString& body, const QString& tag);

private:
    void _connect();
    void _connectAfresh();
    void _retryLater(const QString& reason);
    void _read(const QByteArray& line);

    Logger _log{"RelaySubscription"};
    const QUrl _streamUrl;
    std::unique_ptr<HttpLineStream> _stream;
    Duration _nextPause{};
    Timer _retry;
    NetworkInformation _network;
    PowerEvents _power;
};

} // namespace Pevra
