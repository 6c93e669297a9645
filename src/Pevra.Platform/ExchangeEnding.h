#pragma once

#include <QString>

#include <optional>

class QNetworkReply;

namespace Pevra {

/// Ends an exchange for a reason of our own, which is then its failure in place of Qt's. It finishes on the next turn
/// of the event loop; what arrives meanwhile is to be ignored.
void EndExchange(QNetworkReply& reply, const QString& failure);
/// What EndExchange gave as the failure.
std::optional<QString> EndedFor(const QNetworkReply& reply);

} // namespace Pevra
