#pragma once

#include "Owner.h"

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace Pevra {

template <typename T = void>
class Task;

namespace Detail {

void LogAbandonedFailure(const std::exception& error);

/// Waits as `Awaiter` does, then unwinds the coroutine if its owner no longer wants the result.
template <typename Awaiter>
struct OwnedAwaiter
{
    Awaiter Inner;
    const Owner::Hold& Hold;

    bool await_ready() { return Inner.await_ready(); }
    auto await_suspend(std::coroutine_handle<> waiting) { return Inner.await_suspend(waiting); }

    decltype(auto) await_resume()
    {
        if (!Hold.IsAbandoned())
            return Inner.await_resume();
        try {
            Inner.await_resume();
        } catch (const std::exception& error) {
            LogAbandonedFailure(error);
        }
        throw Abandoned{};
    }
};

template <typename T>
using QCoroAwaiter = QCoro::detail::awaiter_type_t<std::remove_cvref_t<T>>;

/// QCoro's promise, which starts at once and frees itself when nobody waits, with a hold on the coroutine's owner.
class PromiseBase : public QCoro::detail::TaskPromiseBase
{
public:
    template <typename T>
    auto await_transform(T&& awaitable)
    {
        if constexpr (requires { awaitable.await_ready(); })
            return OwnedAwaiter<T&>{awaitable, _hold};
        else if constexpr (requires { awaitable.operator co_await(); })
            return OwnedAwaiter<decltype(awaitable.operator co_await())>{awaitable.operator co_await(), _hold};
        else
            return OwnedAwaiter<QCoroAwaiter<T>>{QCoroAwaiter<T>{awaitable}, _hold};
    }

    void unhandled_exception() { _failure = std::current_exception(); }
    void HoldOwner(const Owner& owner) { _hold = Owner::Hold(owner); }

protected:
    void _rethrowFailure() const
    {
        if (_failure)
            std::rethrow_exception(_failure);
    }

private:
    Owner::Hold _hold;
    std::exception_ptr _failure;
};

template <typename T>
class ResultPromise : public PromiseBase
{
public:
    void return_value(T value) { _value.emplace(std::move(value)); }

    T TakeResult()
    {
        _rethrowFailure();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class ResultPromise<void> : public PromiseBase
{
public:
    void return_void() {}
    void TakeResult() const { _rethrowFailure(); }
};

template <typename T>
class Promise final : public ResultPromise<T>
{
public:
    Promise() = default;

    template <typename Self, typename... Arguments>
        requires std::is_base_of_v<Owner, Self>
    explicit Promise(Self& self, Arguments&...)
    {
        this->HoldOwner(self);
    }

    Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
};

/// The only reference that a coroutine may have is to an Owner; anything else could be gone when it resumes.
template <typename T>
constexpr bool SurvivesSuspension =
    !std::is_reference_v<T> || std::is_convertible_v<std::remove_reference_t<T>*, const Owner*>;

} // namespace Detail

/// An asynchronous action or operation. It starts at once; co_await it, once, or hand it to Spawn.
/// Inside one, everything that QCoro can await may be awaited too.
template <typename T>
class [[nodiscard]] Task
{
public:
    using Handle = std::coroutine_handle<Detail::Promise<T>>;

    explicit Task(Handle coroutine) : _coroutine(coroutine) {}
    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}

    Task& operator=(Task other) noexcept
    {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }

    ~Task()
    {
        // Whichever ends last, the coroutine or this handle, frees the frame.
        if (_coroutine && _coroutine.promise().setDestroyHandle())
            _coroutine.destroy();
    }

    bool IsDone() const { return _coroutine.done(); }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiting) { _coroutine.promise().addAwaitingCoroutine(waiting); }
    T await_resume() { return _coroutine.promise().TakeResult(); }

private:
    Handle _coroutine;
};

} // namespace Pevra

template <typename T, typename... Parameters>
struct std::coroutine_traits<Pevra::Task<T>, Parameters...>
{
    static_assert((Pevra::Detail::SurvivesSuspension<Parameters> && ...),
                  "A coroutine is a free function or a member of an Owner, never a lambda, and takes its "
                  "parameters by value: references dangle after the first co_await.");
    using promise_type = Pevra::Detail::Promise<T>;
};
