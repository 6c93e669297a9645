#pragma once

#include "Task.h"

#include <QObject>

#include <functional>

namespace Pevra {

using FailureHandler = std::function<void(const std::exception&)>;

/// Chooses who hears of failures that nobody caught; the application shows its error dialog. By default they are
/// logged.
void SetUnhandledFailureHandler(FailureHandler handler);
void ReportUnhandledFailure(const std::exception& error);

namespace Detail {

template <typename T>
Task<> Watch(Task<T> task)
{
    try {
        co_await task;
    } catch (const std::exception& error) {
        ReportUnhandledFailure(error);
    }
}

} // namespace Detail

/// Lets a task run that nobody awaits. Its failure is reported as unhandled.
template <typename T>
void Spawn(Task<T> task)
{
    static_cast<void>(Detail::Watch(std::move(task)));
}

/// Calls a handler for the event loop, which can take neither a task nor an exception: the one is spawned, the other
/// reported as unhandled.
template <typename Handler, typename... Arguments>
void RunHandler(Handler&& handler, Arguments&&... arguments)
{
    const auto call = [&] { return std::invoke(handler, std::forward<Arguments>(arguments)...); };
    try {
        if constexpr (requires { Spawn(call()); })
            Spawn(call());
        else
            call();
    } catch (const std::exception& error) {
        ReportUnhandledFailure(error);
    }
}

/// QObject::connect for a handler that may fail or be a coroutine: a member of `receiver` or a lambda, taking all of
/// the signal's arguments or none.
template <typename Sender, typename Base, typename... Arguments, typename Receiver, typename Handler>
QMetaObject::Connection Connect(Sender* sender, void (Base::*signal)(Arguments...), Receiver* receiver, Handler handler)
{
    auto call = [=] {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return std::bind_front(handler, receiver);
        else
            return handler;
    }();
    return QObject::connect(sender, signal, receiver, [call]([[maybe_unused]] Arguments... arguments) {
        if constexpr (std::is_invocable_v<const decltype(call)&, Arguments...>)
            RunHandler(call, arguments...);
        else
            RunHandler(call);
    });
}

} // namespace Pevra
