/*
 * Hands an answer, and the bytes of a streamed body, from one thread to another. The writing side
 * changes the shared state through _change; the reading side sleeps in _await, which watches both
 * the socket and an eventfd that _change signals. The mutex guards the answer, the bytes and the
 * open flag.
 */
#include "Exchange.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Pevra::Sandbox {

Exchange::Exchange() : _wakeUp(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Exchange::~Exchange()
{
    close(_wakeUp);
}

void Exchange::Reply(Answer answer)
{
    _change([&] { _answer = std::move(answer); });
}

void Exchange::Write(const QByteArray& bytes)
{
    _change([&] {
        if (_isOpen)
            _bytes += bytes;
    });
}

void Exchange::End()
{
    _change([&] { _isOpen = false; });
}

bool Exchange::IsOpen() const
{
    const std::lock_guard lock(_mutex);
    return _isOpen;
}

Answer Exchange::AwaitReply(int socket)
{
    const auto lock = _await(socket, [&] { return _answer.has_value(); });
    return std::exchange(_answer, {}).value_or(Answer::Close());
}

QByteArray Exchange::AwaitBytes(int socket)
{
    const auto lock = _await(socket, [&] { return !_bytes.isEmpty(); });
    // Bytes still waiting at End come out first; the call after that gives none.
    return std::exchange(_bytes, {});
}

void Exchange::_change(const std::function<void()>& change)
{
    const std::lock_guard lock(_mutex);
    change();
    eventfd_write(_wakeUp, 1);
}

std::unique_lock<std::mutex> Exchange::_await(int socket, const std::function<bool()>& isReady)
{
    std::unique_lock lock(_mutex);
    while (_isOpen && !isReady()) {
        // Unlocked while it sleeps, or no change could get in. A change made before poll stays
        // counted in the eventfd, so its wake-up isn't lost.
        lock.unlock();
        pollfd watched[] = {{.fd = socket, .events = POLLRDHUP}, {.fd = _wakeUp, .events = POLLIN}};
        poll(watched, std::size(watched), -1);
        eventfd_t changes = 0;
        eventfd_read(_wakeUp, &changes);
        lock.lock();
        if (watched[0].revents != 0)
            _isOpen = false;
    }
    return lock;
}

} // namespace Pevra::Sandbox
