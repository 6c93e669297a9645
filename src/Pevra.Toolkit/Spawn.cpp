/*
 * Sends failures that nobody caught to one replaceable handler, or else to the log.
 */
#include "Spawn.h"

#include "Logger.h"

namespace Pevra {

namespace {

FailureHandler unhandledFailureHandler;

} // namespace

void SetUnhandledFailureHandler(FailureHandler handler)
{
    // An empty handler brings back logging.
    unhandledFailureHandler = std::move(handler);
}

void ReportUnhandledFailure(const std::exception& error)
{
    if (unhandledFailureHandler)
        unhandledFailureHandler(error);
    else
        Logger("Task").Error(error, "Unhandled failure");
}

// OwnedAwaiter calls this for an abandoned coroutine; it logs even when a handler is set.
void Detail::LogAbandonedFailure(const std::exception& error)
{
    Logger("Task").Error(error, "Failure in work that nobody waits for any more");
}

} // namespace Pevra
