#pragma once

#include "Logger.h"
#include "Task.h"

#include <type_traits>

namespace Pevra {

/// How Logged writes a failure: as an error, or at info where failing now and then is to be expected, as it is
/// without a network.
enum class FailureLevel { Error, Info };

namespace Detail {

inline void LogFailure(const Logger& log, FailureLevel level, const std::exception& error, const QString& message)
{
    if (level == FailureLevel::Info)
        log.Info(error, message);
    else
        log.Error(error, message);
}

} // namespace Detail

/// The work's result or, once its failure has been logged with the message, the fallback.
/// It holds the owner as the owner's own coroutines do, so work that nobody wants any more is abandoned, not logged.
template <typename T>
Task<T> Logged(const Owner& /*owner*/, Logger log, QString message, Task<T> work, std::type_identity_t<T> fallback,
               FailureLevel level = FailureLevel::Error)
{
    try {
        co_return co_await work;
    } catch (const std::exception& error) {
        Detail::LogFailure(log, level, error, message);
    }
    co_return std::move(fallback);
}

/// The work, which succeeds or has its failure logged with the message.
inline Task<> Logged(const Owner& /*owner*/, Logger log, QString message, Task<> work,
                     FailureLevel level = FailureLevel::Error)
{
    try {
        co_await work;
    } catch (const std::exception& error) {
        Detail::LogFailure(log, level, error, message);
    }
}

} // namespace Pevra
