/*
 * Tests the agent that polls for active events and turns them into calls, with a scripted
 * component and a recording handler in place of a real call and its screen. An event comes either
 * from a poll or from a direct call of Handle, and both ways must lead to one call at a time. Time
 * is moved by hand, so ten seconds of polling cost none; real waiting is needed just for requests
 * to travel. Most tests start the SIP service before the agent, because events that arrive without
 * it are put off.
 */
#include "Pevra.Platform/HttpClient.h"
#include "Pevra.Services/IncomingDingAgent.h"
#include "Pevra.Services/SessionService.h"
#include "ScriptedCallTest.h"

#include <QScopedValueRollback>

#include <thread>

namespace Pevra::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

class AgentTest : public ScriptedCallTest
{
protected:
    quint64 Press() { return Events.Raise(Sandbox::EventKind::Press).Id; }

    /// Starts the engine and the agent, and waits for the first poll.
    void Start()
    {
        Await(Sip->Initialize());
        Await(Agent->Start());
        AwaitPolls(1);
    }

    /// Lets the time pass, and gives the number of polls that it brought.
    int PollsWithin(Duration time)
    {
        // Counts requests as the server gets them, so a poll that is sent but not yet answered is
        // included.
        const int before = Cloud.Api.Count("GET dings/active");
        Time.Advance(time);
        // A poll that should not have been sent needs time to arrive.
        Await(Get<ISessionService>()->ValidateAuthKey());
        // The condition cannot hold, so this waits the full 200 ms of real time.
        static_cast<void>(Eventually([] { return false; }, 200ms));
        return Cloud.Api.Count("GET dings/active") - before;
    }

    /// Runs the next poll to its end.
    void Poll()
    {
        // Counts in the log instead of at the server, and expects one more entry after the 10 s
        // interval.
        const int before = Log.Count("dings/active");
        Time.Advance(10s);
        AwaitPolls(before + 1);
    }

    // The count is a total since the start of the test, not a number of further polls: after two
    // polls, the next one is awaited with 3.
    void AwaitPolls(int count)
    {
        EXPECT_TRUE(Eventually([&] { return Log.Count("dings/active") >= count; }));
        Settle();
    }

    std::shared_ptr<IIncomingDingAgent> Agent = Get<IIncomingDingAgent>();
    RecordingHandler& Handler = static_cast<RecordingHandler&>(*Get<IIncomingDingHandler>());
};

TEST_F(AgentTest, ThePollFollowsItsIntervalTheSignInAndStop)
{
    Start();
    // Nine seconds bring nothing and the tenth brings the second poll, so the interval starts at
    // 10 s.
    EXPECT_EQ(PollsWithin(9s), 0);
    Time.Advance(1s);
    AwaitPolls(2);

    Agent->ChangeDingCheckInterval(1);
    for (int poll = 3; poll <= 5; ++poll) {
        Time.Advance(1s);
        AwaitPolls(poll);
    }
    // A negative interval ends the polling, and a valid one afterwards does not revive it; that
    // takes a new Start.
    Agent->ChangeDingCheckInterval(-1);
    Agent->ChangeDingCheckInterval(10);
    EXPECT_EQ(PollsWithin(60s), 0);

    Await(Agent->Start());
    AwaitPolls(6);
    Await(Get<ISessionService>()->Logout());
    EXPECT_EQ(PollsWithin(60s), 0);
    // After a logout the sign-in alone resumes the polling. After Stop below, even an event handed
    // over directly is ignored.
    SignIn();
    AwaitPolls(7);

    Await(Agent->Stop());
    Await(Agent->Handle(Press()));
    EXPECT_EQ(PollsWithin(60s), 0);
    EXPECT_THAT(Handler.Shown, IsEmpty());
}

TEST_F(AgentTest, AStopWinsOverAStartThatIsStillUnderWay)
{
    // A token from an earlier run has yet to be checked.
    Agent = std::make_shared<IncomingDingAgent>(Services.Build<SessionService>(), Get<IDingService>(),
                                                Get<IIncomingDingHandler>(), Sip);
    auto starting = Agent->Start();
    ASSERT_FALSE(starting.IsDone());
    Await(Agent->Stop());
    Await(std::move(starting));
    EXPECT_EQ(PollsWithin(60s), 0);

    Await(Agent->Start());
    Await(Agent->Stop());
    // The first poll was already sent when Stop came, so it still arrives.
    AwaitPolls(1);
    EXPECT_EQ(PollsWithin(60s), 0) << "The first check, when it ends, must not start the timer";
}

TEST_F(AgentTest, APollThatTricklesIsTheOnlyOneUnderWayAndThePollGoesOnOnceItIsEnded)
{
    // Shortens the limit for a whole answer to one real second and puts the old value back when
    // the test ends.
    const QScopedValueRollback shortened(HttpClient::Deadline, Duration(1s));
    Start();
    // Sends an opening bracket and then a space every 50 ms without end. The connection is never
    // silent for long, so it takes the limit on the whole answer to end it.
    Cloud.Api.Once("GET dings/active", Answer::Generated("application/json", [](qint64 sent) {
                       std::this_thread::sleep_for(50ms);
                       return QByteArray(sent == 0 ? "[" : " ");
                   }));
    // Three intervals pass, but the unfinished poll holds back the others.
    EXPECT_EQ(PollsWithin(30s), 1);
    EXPECT_TRUE(Eventually([this] { return Log.Contains("dings: The answer from 127.0.0.1 took longer than 1 s"); }));
    EXPECT_EQ(PollsWithin(10s), 1);
}

TEST_F(AgentTest, EventsAreTakenOneAtATimeAndOnceEach)
{
    const auto first = Press();
    const auto second = Press();
    Await(Agent->Start());
    AwaitPolls(1);
    // One entry for each event: without the SIP service they are put off, not dropped, and can be
    // called later.
    EXPECT_EQ(Log.Count("sipservice is not initialized yet"), 2);

    Await(Sip->Initialize());
    // Left running on purpose: the preparation must have happened by the time Handle gives back
    // its task. The poll that follows meets the same event while it is being handled, and must not
    // show it twice.
    auto notified = Agent->Handle(first);
    EXPECT_EQ(Component.Preparations, 1) << "A notified event readies the component before it has been fetched";
    Poll();
    Await(std::move(notified));
    Poll();
    EXPECT_THAT(Handler.Shown, ElementsAre(first));
    EXPECT_TRUE(Log.Contains(Format("another call is ongoing: {0}", second)));

    Await(Agent->DismissCall());
    Poll();
    EXPECT_THAT(Handler.Shown, ElementsAre(first, second));
    EXPECT_EQ(Component.Dialled.size(), 2U);
    EXPECT_EQ(Component.Preparations, 1) << "A polled event needs no fetch to wait for";
}

TEST_F(AgentTest, AnEventThatCannotBeCalledWaitsButARefusedOrFailedOneIsDropped)
{
    Start();
    // An unwilling handler and a failing one each use up their event for good, which is why
    // neither appears among those shown at the end.
    Handler.IsWilling = false;
    Await(Agent->Handle(Press()));
    Handler.IsWilling = Handler.Fails = true;
    Await(Agent->Handle(Press()));
    EXPECT_TRUE(Log.Contains("Error on incoming ding -- ignoring forever"));
    Handler.Fails = false;
    // Ends the call that the failed handler left behind and forgets its dials, so that the count
    // below starts at zero.
    Component.Finish();
    Component.Dialled.clear();

    const auto hardToReach = Press();
    // Nine dials will fail. The first poll spends five and gives up, but keeps the event; the next
    // has four failures left and gets through on its fifth.
    Component.Unplaceable = 9;
    Poll();
    EXPECT_EQ(Component.Dialled.size(), 5U);
    EXPECT_TRUE(Log.Contains("Unable to establish SIP connection"));
    Poll();
    EXPECT_THAT(Handler.Shown, ElementsAre(hardToReach));
}

TEST_F(AgentTest, AListenerCanTakeTheEventOver)
{
    Start();
    int handled = 0;
    // The agent reads the flag after the signal, so the listener has to set it before it returns.
    // The handler is then passed over, but the call is placed and the event stays the active one.
    QObject::connect(Agent.get(), &IIncomingDingAgent::HandlingDing, [](const auto& args) { args->Handled = true; });
    QObject::connect(Agent.get(), &IIncomingDingAgent::DingHandled, [&] { ++handled; });
    const auto id = Press();

    Await(Agent->Handle(id));

    EXPECT_THAT(Handler.Shown, IsEmpty());
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(Await(Agent->ActiveDing())->Id, id);
    EXPECT_EQ(Await(Agent->ActiveSipSession()), Component.CurrentSession());
}

} // namespace Pevra::Testing
