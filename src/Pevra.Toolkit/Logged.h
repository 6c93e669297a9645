#pragma once

#include "Logger.h"
#include "Task.h"

#include <type_traits>

namespace Pevra {

/// The work's result or, once its failure has been logged as an error with the message, the fallback.
/// It holds the owner as the owner's own coroutines do, so work that nobody wants any more is abandoned, not logged.
template <typename T>
Task<T> Logged(const Owner& /*owner*/, Logger log, QString message, Task<T> work, std::type_identity_t<T> fallback)
{
    try {
        co_return co_await work;
    } catch (const std::exception& error) {
        log.Error(error, message);
    }
    co_return std::move(fallback);
}

/// The work, which succeeds or has its failure logged as an error with the message.
inline Task<> Logged(const Owner& /*owner*/, Logger log, QString message, Task<> work)
{
    try {
        co_await work;
    } catch (const std::exception& error) {
        log.Error(error, message);
    }
}

} // namespace Pevra
