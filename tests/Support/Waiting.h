#pragma once

#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Exception.h"

#include <functional>

namespace Pevra::Testing {

/// Long enough for a busy machine; a passing test never waits this long.
constexpr Duration Patience = 30s;

/// Handles the events that are queued now, and those that they queue.
void Settle();

/// Runs the event loop until the condition holds; false when real time ran out first.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, Duration patience = Patience);

/// Runs the event loop until the task is done; gives its result or throws its failure.
template <typename T>
T Await(Task<T> task)
{
    if (!Eventually([&] { return task.IsDone(); }))
        throw std::logic_error("The task did not finish");
    return task.await_resume();
}

/// The message with which the task fails, or "(no failure)".
template <typename Failure = std::runtime_error, typename T>
QString FailureOf(Task<T> task)
{
    try {
        Await(std::move(task));
    } catch (const Failure& failure) {
        return MessageOf(failure);
    }
    return "(no failure)";
}

} // namespace Pevra::Testing
