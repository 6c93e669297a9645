/*
 * Parks coroutines on a shared result and resumes them in the order they came, while a set of the
 * results still waited on lets shutdown fail them.
 */
#include "Deferred.h"

#include <QCoreApplication>

#include <set>

namespace Pevra {

namespace {

std::set<Detail::Waiters*> unfinished;

} // namespace

void Detail::Waiters::await_suspend(std::coroutine_handle<> waiting)
{
    _waiting.push_back(waiting);
    unfinished.insert(this);
}

void Detail::Waiters::await_resume() const
{
    if (_failure)
        std::rethrow_exception(_failure);
}

void Detail::Waiters::Finish(std::exception_ptr failure)
{
    if (std::exchange(_isDone, true))
        return;
    // A resumed coroutine may drop the last other reference to this object.
    const auto self = shared_from_this();
    _failure = std::move(failure);
    unfinished.erase(this);
    for (const auto waiting : std::exchange(_waiting, {}))
        waiting.resume();
}

void Detail::PostToMainThread(std::function<void()> work)
{
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

Task<> NextTurn()
{
    const Deferred<> turn;
    Detail::PostToMainThread([turn] { turn.Resolve(); });
    return turn.Wait();
}

void AbandonAllWork()
{
    // Starts from the beginning each time, because Finish erases its entry and the resumed
    // coroutines may change the set.
    while (!unfinished.empty())
        (*unfinished.begin())->Finish(std::make_exception_ptr(Abandoned{}));
}

} // namespace Pevra
