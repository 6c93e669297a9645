#pragma once

#include <QStringList>

#include <optional>

/// The command line that a second start of a program hands to the first through its socket: QDataStream's form of a
/// list of texts, which the receiver reads with bounds of its own, since anyone of the same user may write there.
namespace Pevra::HandOverMessage {

/// More than any command line holds.
constexpr qsizetype LargestMessage = 1024 * 1024;

QByteArray Write(const QStringList& arguments);

/// None while the message is incomplete. Throws when it can never become one: malformed, or over LargestMessage.
std::optional<QStringList> Read(const QByteArray& bytes);

} // namespace Pevra::HandOverMessage
