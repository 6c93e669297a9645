/*
 * Checks the rules that tie a coroutine to the Owner it runs in, and the ways of waiting built
 * around it. The owner tests spawn Worker::Record on a pending Deferred, change the owner's fate,
 * and only then complete the step, so the value in Result tells whether the body resumed. The rest
 * covers background work, QCoro's awaitables and the clock.
 */
#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Timer.h"
#include "Support/PevraTest.h"

#include <QCoroFuture>
#include <QThread>

namespace Pevra::Testing {
namespace {

class Worker : public Owner
{
public:
    Task<> Record(Task<int> step, std::shared_ptr<int> result, bool mustFinish = false)
    {
        // Taken before the first suspension and held in the coroutine's frame, so it covers the
        // whole wait. Without it, a retired worker does not get past the co_await.
        const auto finishing = mustFinish ? KeepAlive() : nullptr;
        _last = co_await step;
        *result = _last;
    }

private:
    int _last = 0;
};

class TaskTest : public PevraTest
{
protected:
    Deferred<int> Step;
    std::shared_ptr<int> Result = std::make_shared<int>(0);
};

TEST_F(TaskTest, ACoroutineHoldsItsSharedOwnerUntilItEnds)
{
    auto worker = std::make_shared<Worker>();
    const std::weak_ptr<Worker> watched = worker;
    // The exchange empties the local pointer, and the temporary dies with the statement, so after
    // it only the coroutine can keep the worker alive.
    Spawn(std::exchange(worker, nullptr)->Record(Step.Wait(), Result));
    EXPECT_FALSE(watched.expired());

    Step.Resolve(7);

    EXPECT_EQ(*Result, 7);
    EXPECT_TRUE(watched.expired());
}

TEST_F(TaskTest, ACoroutineNeverResumesInADestroyedOwner)
{
    Spawn(std::make_unique<Worker>()->Record(Step.Wait(), Result));
    Step.Resolve(7);
    EXPECT_EQ(*Result, 0);
}

TEST_F(TaskTest, RetiringAbandonsAllWorkButThatWhichMustFinish)
{
    // Result is shared by both passes, so the abandoned one must come first: it has to leave the
    // initial 0, which a finished pass would already have turned into 7.
    for (const bool mustFinish : {false, true}) {
        const Deferred<int> step;
        const auto worker = std::make_shared<Worker>();
        Spawn(worker->Record(step.Wait(), Result, mustFinish));
        worker->Retire();
        step.Resolve(7);
        EXPECT_EQ(*Result, mustFinish ? 7 : 0);
    }
}

TEST_F(TaskTest, AFailureIsReportedOrForAbandonedWorkLogged)
{
    const auto wanted = std::make_shared<Worker>();
    const auto retired = std::make_shared<Worker>();
    Spawn(wanted->Record(Step.Wait(), Result));
    Spawn(retired->Record(Step.Wait(), Result));
    retired->Retire();

    Step.Reject(Exception("Refused"));

    // One rejection reaches two waiters. The live worker's failure counts as unhandled, the
    // retired worker's goes to the log, and neither appears in both places.
    EXPECT_EQ(TakeUnhandledFailures(), QStringList{"Refused"});
    EXPECT_EQ(Log.Count("Refused"), 1);
}

TEST_F(TaskTest, BackgroundWorkCompletesOnTheMainThreadWithItsResultOrFailure)
{
    EXPECT_NE(Await(RunInBackground([] { return QThread::currentThread(); })), QThread::currentThread());
    EXPECT_EQ(FailureOf(RunInBackground([] { throw Exception("Disk full"); })), "Disk full");
}

Task<int> AddReadyValues()
{
    const auto two = []() -> QCoro::Task<int> { co_return 2; };
    co_return co_await QtFuture::makeReadyFuture(1) + co_await two();
}

TEST_F(TaskTest, AwaitsWhatQCoroAwaits)
{
    EXPECT_EQ(Await(AddReadyValues()), 3);
}

TEST_F(TaskTest, TimersAndDelaysFollowTheClock)
{
    Time.Freeze();
    int ticks = 0;
    Timer timer(10s, [&] { ++ticks; });
    const auto delay = Delay(35s);
    timer.Start();

    // Ticks fall at 10, 20 and 30 seconds, and the delay has one second left.
    Time.Advance(34s);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(delay.IsDone());

    timer.SetInterval(1s);
    // The new interval counts from second 34, giving ticks at 35 and 36, so 5 in all; the delay
    // ends at 35 on the way.
    Time.Advance(2s);
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(delay.IsDone());

    timer.Stop();
    // Changing the interval of a stopped timer must not start it again.
    timer.SetInterval(2s);
    Time.Advance(1min);
    EXPECT_EQ(ticks, 5);
}

} // namespace
} // namespace Pevra::Testing
