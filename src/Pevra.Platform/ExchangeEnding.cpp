#include "ExchangeEnding.h"

#include <QNetworkReply>

namespace Pevra {

namespace {

constexpr auto FailureProperty = "pevraFailure";

} // namespace

void EndExchange(QNetworkReply& reply, const QString& failure)
{
    if (reply.isFinished() || EndedFor(reply))
        return;
    reply.setProperty(FailureProperty, failure);
    // Aborting finishes the reply at once, which may end its owner's coroutine while a caller is still running.
    QMetaObject::invokeMethod(&reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

std::optional<QString> EndedFor(const QNetworkReply& reply)
{
    const auto failure = reply.property(FailureProperty);
    return failure.isValid() ? std::optional(failure.toString()) : std::nullopt;
}

} // namespace Pevra
