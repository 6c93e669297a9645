/*
 * Watches one reply with two single-shot timers and ends it through EndExchange, with a text of
 * its own, when either rule is broken. Nothing is timed until the first sign of progress, which
 * starts the clock and arms the deadline; later signs restart only the silence timer.
 */
#include "ExchangeTimeLimits.h"

#include "ExchangeEnding.h"

#include "Pevra.Toolkit/Format.h"

#include <QNetworkReply>

namespace Pevra {

ExchangeTimeLimits::ExchangeTimeLimits(QNetworkReply& reply, Duration stallTimeout, std::function<Duration()> allowed)
    : _reply(reply), _allowed(std::move(allowed))
{
    _silence.setSingleShot(true);
    _silence.setInterval(stallTimeout);
    connect(&_silence, &QTimer::timeout, this, [this] {
        EndExchange(_reply, Format("No answer from {0}: The server stopped answering", _reply.url().host()));
    });
    _deadline.setSingleShot(true);
    connect(&_deadline, &QTimer::timeout, this, &ExchangeTimeLimits::_checkDeadline);

    // A request that waits in the queue says nothing until it has a connection, new or kept.
    for (const auto signal : {&QNetworkReply::socketStartedConnecting, &QNetworkReply::requestSent,
                              &QNetworkReply::encrypted, &QNetworkReply::metaDataChanged})
        connect(&reply, signal, this, &ExchangeTimeLimits::_progressed);
    connect(&reply, &QIODevice::readyRead, this, &ExchangeTimeLimits::_progressed);
    connect(&reply, &QNetworkReply::uploadProgress, this, &ExchangeTimeLimits::_progressed);
    connect(&reply, &QNetworkReply::finished, this, [this] {
        _silence.stop();
        _deadline.stop();
    });
}

void ExchangeTimeLimits::_progressed()
{
    // A signal that comes after the finish must not restart the timers that the finish stopped.
    if (_reply.isFinished())
        return;
    if (!_sent.isValid()) {
        _sent.start();
        _checkDeadline();
    }
    _silence.start();
}

void ExchangeTimeLimits::_checkDeadline()
{
    // The allowance is asked for anew whenever the timer fires, as it may have grown: armed with
    // 60 s and now allowed 75 s, the exchange gets another 15 s instead of being ended.
    const auto allowed = _allowed();
    const Duration taken(_sent.elapsed());
    if (taken < allowed)
        return _deadline.start(allowed - taken);
    EndExchange(_reply, Format("The answer from {0} took longer than {1} s", _reply.url().host(),
                               QString::number(double(allowed.count()) / 1000)));
}

} // namespace Pevra
