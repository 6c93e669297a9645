#pragma once

#include "Task.h"

#include <QThreadPool>

#include <memory>
#include <variant>
#include <vector>

namespace Pevra {

namespace Detail {

/// The coroutines that wait for one Deferred.
class Waiters : public std::enable_shared_from_this<Waiters>
{
public:
    bool await_ready() const { return _isDone; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const;

    void Finish(std::exception_ptr failure = nullptr);

private:
    std::vector<std::coroutine_handle<>> _waiting;
    std::exception_ptr _failure;
    bool _isDone = false;
};

void PostToMainThread(std::function<void()> work);

} // namespace Detail

/// A result that arrives later: the bridge from a callback to a task. Copies share one result; the first Resolve or
/// Reject counts, and resumes every waiter before it returns. Main thread only.
template <typename T = void>
class Deferred
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State : Detail::Waiters
    {
        std::optional<Value> Result;
    };

public:
    bool IsDone() const { return _state->await_ready(); }

    void Resolve(Value value = {}) const
    {
        if (IsDone())
            return;
        _state->Result.emplace(std::move(value));
        _state->Finish();
    }

    void Reject(std::exception_ptr failure) const { _state->Finish(std::move(failure)); }

    template <std::derived_from<std::exception> Failure>
    void Reject(const Failure& failure) const
    {
        Reject(std::make_exception_ptr(failure));
    }

    Task<T> Wait() const { return _wait(_state); }

private:
    static Task<T> _wait(std::shared_ptr<State> state)
    {
        co_await *state;
        if constexpr (!std::is_void_v<T>)
            co_return *state->Result;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Completes after the events that are already queued have been handled.
Task<> NextTurn();

/// Runs work that blocks by nature on a pool thread; the task completes on the main thread.
template <typename Work, typename T = std::invoke_result_t<Work>>
Task<T> RunInBackground(Work work, QThreadPool& pool = *QThreadPool::globalInstance())
{
    Deferred<T> result;
    pool.start([work = std::move(work), result]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                Detail::PostToMainThread([result] { result.Resolve(); });
            } else {
                Detail::PostToMainThread([result, value = work()] { result.Resolve(value); });
            }
        } catch (const std::exception&) {
            Detail::PostToMainThread([result, failure = std::current_exception()] { result.Reject(failure); });
        }
    });
    return result.Wait();
}

/// Unwinds every coroutine that still waits, so that it lets go of its owner. The last step before a program ends.
void AbandonAllWork();

} // namespace Pevra
