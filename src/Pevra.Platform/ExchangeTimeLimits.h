#pragma once

#include "Pevra.Toolkit/Clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QNetworkReply;

namespace Pevra {

/// The two rules of time for one exchange, in real time: it fails after `stallTimeout` without progress, and once it
/// has taken longer than it is allowed, however steadily it trickles. Both count from when it is sent, not while it
/// waits for a connection that other exchanges hold, since those have limits of their own.
class ExchangeTimeLimits : public QObject
{
public:
    /// `allowed` says how long the exchange may take by now: an answer that keeps coming may earn more.
    ExchangeTimeLimits(QNetworkReply& reply, Duration stallTimeout, std::function<Duration()> allowed);

private:
    void _progressed();
    void _checkDeadline();

    QNetworkReply& _reply;
    const std::function<Duration()> _allowed;
    QElapsedTimer _sent;
    QTimer _silence;
    QTimer _deadline;
};

} // namespace Pevra
