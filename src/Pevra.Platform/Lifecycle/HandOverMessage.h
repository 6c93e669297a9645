#pragma once

#include <QStringList>

#include <optional>

/// The command line that a second start of a program hands to the first through its socket: QDataStream's form of a
/// list of texts, which the receiver reads with bounds of its own, since anyone of the same user may write there.
namespace Pevra::HandOverMessage {

/// More than any command line of the program holds: a toast's argument is a fraction of it.
constexpr qsizetype LargestMessage = 64 * 1024;

QByteArray Write(const QStringList& arguments);

/// Reads one message as its parts arrive, in time proportional to its length however they are cut.
class Reader
{
public:
    /// The command line once the message is whole. Throws when it can never become one: malformed, or over
    /// LargestMessage, which it holds no more than.
    std::optional<QStringList> Add(QByteArrayView part);

private:
    qsizetype _received = 0;
    /// What has arrived of the text that is not whole yet.
    QByteArray _unread;
    std::optional<quint32> _count;
    QStringList _arguments;
};

/// A message that has arrived whole or in part, as Reader reads it.
std::optional<QStringList> Read(const QByteArray& bytes);

} // namespace Pevra::HandOverMessage
