#pragma once

#include "Answer.h"

#include <mutex>

namespace Pevra::Sandbox {

/// Carries one answer from the main thread, which makes it, to the thread of the connection, which sends it.
class Exchange : public Stream
{
public:
    Exchange();
    ~Exchange() override;
    Q_DISABLE_COPY_MOVE(Exchange)

    void Reply(Answer answer);
    void Write(const QByteArray& bytes) override;
    void End() override;
    bool IsOpen() const override;

    /// Blocks until there is an answer; a socket that closes first gives Answer::Close.
    Answer AwaitReply(int socket);
    /// Blocks until there is more of a streamed body; empty at its end.
    QByteArray AwaitBytes(int socket);

private:
    void _change(const std::function<void()>& change);
    std::unique_lock<std::mutex> _await(int socket, const std::function<bool()>& isReady);

    const int _wakeUp;
    mutable std::mutex _mutex;
    std::optional<Answer> _answer;
    QByteArray _bytes;
    bool _isOpen = true;
};

} // namespace Pevra::Sandbox
