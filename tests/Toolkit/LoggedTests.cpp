/*
 * Checks how Logged wraps an awaited step on behalf of an owner. Each test spawns a Reader's
 * coroutine on a Deferred that is still pending, then resolves or rejects it and looks at what the
 * coroutine stored and what the log received. A failure should be logged and replaced by a
 * fallback while the owner lives, and reported as abandoned work once the owner is gone.
 */
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Logged.h"
#include "Pevra.Toolkit/Spawn.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

class Reader : public Owner
{
public:
    Task<> Read(Task<int> step, std::shared_ptr<std::optional<int>> result, FailureLevel level = FailureLevel::Error)
    {
        *result = co_await Logged(*this, _log, "Unable to read", std::move(step), -1, level);
    }

    // There is no value to fall back on here, so isDone turns true only if Logged returns
    // normally, which after a rejection means that it swallowed the failure.
    Task<> Send(Task<> step, std::shared_ptr<bool> isDone, FailureLevel level = FailureLevel::Error)
    {
        co_await Logged(*this, _log, "Unable to send", std::move(step), level);
        *isDone = true;
    }

private:
    const Logger _log{"Reader"};
};

class LoggedTest : public PevraTest
{
protected:
    Deferred<int> Step;
    Deferred<> Sent;
    // Shared with the coroutine, whose frame holds its own reference, so a late write does not
    // depend on the fixture's lifetime.
    std::shared_ptr<std::optional<int>> Result = std::make_shared<std::optional<int>>();
    std::shared_ptr<bool> IsSent = std::make_shared<bool>(false);
};

TEST_F(LoggedTest, AFailureIsLoggedOnceMaskedAtItsLevelAndAnswersTheFallback)
{
    for (const auto& [level, prefix] : {std::pair{FailureLevel::Error, "error"}, {FailureLevel::Info, "info"}}) {
        // The log keeps growing over both passes, so only the lines from this position on belong
        // to the current level.
        const auto before = Log.Lines().size();
        *Result = std::nullopt;
        *IsSent = false;
        const Deferred<int> step;
        const Deferred<> sent;
        const auto reader = std::make_shared<Reader>();
        Spawn(reader->Read(step.Wait(), Result, level));
        Spawn(reader->Send(sent.Wait(), IsSent, level));

        step.Reject(Exception("GET ?auth_token=abc"));
        sent.Reject(Exception("Refused"));

        EXPECT_EQ(*Result, -1);
        EXPECT_TRUE(*IsSent);
        EXPECT_EQ(Log.Lines().mid(before),
                  (QStringList{Format("{0} Reader: Unable to read: GET ?auth_token=***", prefix),
                               Format("{0} Reader: Unable to send: Refused", prefix)}));
        // A failure that Logged has answered must not be reported a second time as unhandled.
        EXPECT_TRUE(TakeUnhandledFailures().isEmpty());
    }
}

TEST_F(LoggedTest, ASuccessPassesTheValueThroughAndLogsNothing)
{
    const auto reader = std::make_shared<Reader>();
    Spawn(reader->Read(Step.Wait(), Result));
    Spawn(reader->Send(Sent.Wait(), IsSent));

    Step.Resolve(7);
    Sent.Resolve();

    EXPECT_EQ(*Result, 7);
    EXPECT_TRUE(*IsSent);
    EXPECT_TRUE(Log.Lines().isEmpty());
}

TEST_F(LoggedTest, ADroppedOwnerDoesNotResumeAndItsFailureIsNotTakenForTheSite)
{
    for (const bool isRetired : {false, true}) {
        const Deferred<int> step;
        const auto result = std::make_shared<std::optional<int>>();
        if (isRetired) {
            const auto reader = std::make_shared<Reader>();
            Spawn(reader->Read(step.Wait(), result));
            reader->Retire();
        } else {
            // The temporary Reader is destroyed at the end of this statement, while the step is
            // still pending.
            Spawn(std::make_unique<Reader>()->Read(step.Wait(), result));
        }

        step.Reject(Exception("Refused"));

        EXPECT_EQ(*result, std::nullopt) << isRetired;
        EXPECT_EQ(Log.Count("Unable to read"), 0) << isRetired;
    }
    // One line from each pass, the destroyed owner and the retired one.
    EXPECT_EQ(Log.Count("Failure in work that nobody waits for any more: Refused"), 2);
}

} // namespace
} // namespace Pevra::Testing
