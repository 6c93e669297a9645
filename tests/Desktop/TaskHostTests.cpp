/*
 * Tests the background task host: how it is registered and replaced, how little it works when
 * idle, when it refreshes the tile, and when it shows toasts or passes on a dismissal. Mostly the
 * host is a separate process, observed through its instance lock, its output, the relay's
 * subscriber count and the desktop's notifications. The timer test builds it in the test process
 * instead, where it follows the frozen clock and writes to the test's log. Registrations are
 * stored before a host that needs them starts.
 */
#include "ChildProcess.h"
#include "LauncherEntry.h"
#include "Notifications.h"

#include "Pevra.App/BackgroundTaskRegistrar.h"
#include "Pevra.Contracts/ISessionService.h"
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Lifecycle/SingleInstance.h"
#include "Pevra.Platform/NamedSignal.h"
#include "Pevra.Tasks/TaskHost.h"
#include "Pevra.Toolkit/Format.h"
#include "Support/CloudTest.h"
#include "sandbox/Power/LoginManager.h"
#include "sandbox/Push/PushRegistrations.h"

#include <QLockFile>

#include <unistd.h>

namespace Pevra::Testing {
namespace {

using namespace Sandbox;
using enum BackgroundTriggerKind;

constexpr auto TileTask = "Pevra.Tasks.TileUpdatePoller";

/// The processor time that the process has used so far.
std::chrono::milliseconds ProcessorTime(qint64 process)
{
    // Its user and system time, in clock ticks, are the fourteenth and fifteenth fields.
    const auto fields = Files::Read(Format("/proc/{0}/stat", process)).value_or("").split(' ');
    // Indexes 13 and 14 count from zero. Splitting at spaces needs a program name without any,
    // since the name is the second field and would shift the rest. Fields that are missing count
    // as 0.
    const auto ticks = fields.value(13).toLongLong() + fields.value(14).toLongLong();
    // Multiplying first keeps fractions of a second: at 100 ticks per second, 7 ticks give 7000 /
    // 100 = 70ms, while dividing first would give 0.
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

class TaskHostTest : public CloudTest
{
protected:
    TaskHostTest()
    {
        Notifications::CloseAll();
        SignIn();
    }

    void TearDown() override
    {
        Await(BackgroundExecutionManager::RemoveAccess());
        CloudTest::TearDown();
    }

    // Asks by program and not by process, so the answer holds for a host that the test started as
    // well as for one that the registration started.
    static bool HostRuns()
    {
        return Eventually([] { return SingleInstance::IsRunning(Program::TaskHost()); });
    }

    // Registering also brings up a host, which is why tests go on to wait for HostRuns.
    void Register() { Await(Get<BackgroundTaskRegistrar>()->RegisterBackgroundTasks()); }

    /// Stores a channel as the application does, and waits until the host alone listens to it.
    QString OpenChannel()
    {
        const auto uri = PushNotificationChannel::CreateForApplication()->Uri();
        Cloud.Get<PushRegistrations>().Channels[Token] = uri;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Eventually([&] { return Relay.Subscribers(uri) == 1; }));
        return uri;
    }

    PushRelay& Relay = Cloud.Get<PushRelay>();
};

// The host started here by hand stands for the one from before the update. Registering must make
// it exit with 0, and a new host must then take its place.
TEST_F(TaskHostTest, RegistersOnceAndReplacesTheHostAfterAnUpdate)
{
    ChildProcess oldHost(Program::TaskHost().Path());
    ASSERT_TRUE(HostRuns());
    Register();
    EXPECT_EQ(oldHost.Finish(), 0) << oldHost.Output().toStdString();
    ASSERT_TRUE(HostRuns());
    // The comparison covers the order too. Time is written out in full because the bare name means
    // the fixture's clock here.
    const std::vector<BackgroundTaskRegistration> expected{
        {"Pevra.TileUpdatePoller.UserPresent", TileTask, {UserPresent}},
        {"Pevra.TileUpdatePoller.Interval", TileTask, {BackgroundTriggerKind::Time, 15}},
        {"Pevra.DismissDingHandler.ToastAction", "Pevra.Tasks.DismissDingHandler", {ToastAction}}};
    EXPECT_EQ(BackgroundExecutionManager::AllTasks(), expected);

    const auto autostart = Home.filePath("config/autostart/pevra-tasks.desktop");
    const auto entry = Files::Read(autostart).value();
    EXPECT_TRUE(entry.contains("\nExec=\"" + Program::TaskHost().Path().toUtf8() + "\"\n"));
    // Hidden=true is how a desktop entry is marked as switched off. Registering again must leave
    // the file as it is, or it would undo the user's choice. The three log lines match the three
    // registrations, none of which may be doubled.
    Files::Replace(autostart, entry + "Hidden=true\n");
    Register();
    EXPECT_EQ(Files::Read(autostart), entry + "Hidden=true\n");
    EXPECT_EQ(Log.Count("Background task is already registered"), 3);
    EXPECT_EQ(BackgroundExecutionManager::AllTasks(), expected);

    // Once it has answered, the host has read the registrations.
    Await(SingleInstance::HandOver(Program::TaskHost(), {"--toast=view"}));
    // With the registrations gone the host has nothing left to do and must end by itself. Had it
    // not read them beforehand, its exit would not show that it noticed the loss.
    QDir(AppFolders::Data()).removeRecursively();
    EXPECT_TRUE(Eventually([] { return !SingleInstance::IsRunning(Program::TaskHost()); }));
}

TEST_F(TaskHostTest, RestsWhileNothingHappens)
{
    Register();
    ASSERT_TRUE(HostRuns());
    OpenChannel();
    qint64 host = 0;
    // The lock file names the process that holds it, which gives the id of a host that the test
    // did not start itself.
    ASSERT_TRUE(QLockFile(AppFolders::Runtime() + "/pevra-tasks.lock").getLockInfo(&host, nullptr, nullptr));

    const auto before = ProcessorTime(host);
    // The condition is never true, so this simply lets 2s pass, and the result is dropped on
    // purpose. The limit of 200ms then amounts to a tenth of one processor, with a push connection
    // open.
    std::ignore = Eventually([] { return false; }, 2s);
    EXPECT_LT(ProcessorTime(host) - before, 200ms);
}

// The interval is in minutes: nothing runs after 29, and one more makes the 30 that trigger the
// first refresh. The counts passed to refreshes are totals since the start, not increases.
TEST_F(TaskHostTest, RefreshesTheTileOnItsTimerAndWhenTheUserReturns)
{
    Time.Freeze();
    Cloud.Get<LoginManager>().Start();
    BackgroundExecutionManager::Register({"Present", TileTask, {UserPresent}});
    BackgroundExecutionManager::Register({"Interval", TileTask, {BackgroundTriggerKind::Time, 30}});
    const TaskHost host;
    const auto refreshes = [&](int count) { return Eventually([&] { return Log.Count("New items") == count; }); };

    Time.Advance(29min);
    EXPECT_FALSE(Log.Contains("TileUpdatePoller Running..."));
    Time.Advance(1min);
    EXPECT_TRUE(refreshes(1));

    Cloud.Get<LoginManager>().Resume();
    EXPECT_TRUE(refreshes(2));

    Cloud.Get<Events>().Raise(EventKind::Motion).ActiveUntil = {};
    // The screen saver starts and then ends, and the pair may add just one refresh: one from the
    // timer, one from the resume and one from here make 3. Finish waits for each sender, which
    // keeps the two signals in order.
    for (const auto* isActive : {"boolean:true", "boolean:false"})
        ChildProcess("dbus-send", {"/org/gnome/ScreenSaver", "org.gnome.ScreenSaver.ActiveChanged", isActive}).Finish();
    EXPECT_TRUE(refreshes(3));
    EXPECT_EQ(Log.Count("TileUpdatePoller Running..."), 3);
    EXPECT_TRUE(LauncherEntry::Comment().contains("Motion"));
}

TEST_F(TaskHostTest, ShowsToastsOnlyWhileTheApplicationIsClosedAndSomebodyIsSignedIn)
{
    BackgroundExecutionManager::Register({"Present", TileTask, {UserPresent}});
    ChildProcess host(Program::TaskHost().Path());
    EXPECT_TRUE(Eventually([] { return LauncherEntry::Comment().contains("Unread"); })) << host.Output().toStdString();
    const auto uri = OpenChannel();
    // Each push is followed by a message that the host drops with a log line. Once that line has
    // appeared for the nth time, the toast sent ahead of it has been dealt with, so a toast that
    // is missing was held back and is not merely late.
    int marks = 0;
    const auto push = [&](const QString& title) {
        Relay.Publish(uri, "<toast launch='7'><visual><binding><text>" + title + "</text></binding></visual></toast>");
        Relay.Publish(uri, "not XML, and so a mark in the host's log");
        ASSERT_TRUE(host.Prints("Dropping a push message", ++marks));
    };

    {
        // Claims the application's instance for this block only; at its end the host sees the
        // application as closed.
        SingleInstance application(Program::Application());
        ASSERT_TRUE(application.ClaimOrHandOver({}));
        push("While it runs");
    }
    push("While it is closed");
    EXPECT_EQ(Notifications::Read(), "<b>While it is closed</b>");

    push("Answered in the application");
    ASSERT_TRUE(Notifications::CountBecomes(1));
    // The toast is addressed by its launch argument, 7. The removal is repeated with each check
    // until no toast is left.
    EXPECT_TRUE(Eventually([] {
        Await(ToastNotifier::Remove("7"));
        return Notifications::Count() == 0;
    }));

    // The channel is still open after the logout, so the message does reach the host, as its mark
    // proves, and yet no toast may appear. Discarding the channel afterwards must end the host's
    // subscription.
    Await(Get<ISessionService>()->Logout());
    push("After the logout");
    PushNotificationChannel::Discard();
    EXPECT_TRUE(Eventually([&] { return Relay.Subscribers(uri) == 0; }));
    EXPECT_EQ(Notifications::Count(), 0);
}

TEST_F(TaskHostTest, OnlyTheDismissActionRaisesTheSignal)
{
    Register();
    ASSERT_TRUE(HostRuns());
    OpenChannel();
    const NamedSignal dismissal("PevraDismissDing");
    int raised = 0;
    QObject::connect(&dismissal, &NamedSignal::raised, [&] { ++raised; });

    // Each process started here has ended before the next begins. "Dismiss" with a capital must
    // not count, so the argument is compared with regard to case, and an empty one is ignored as
    // well.
    for (const auto* argument : {"--toast=view", "--toast=Dismiss", "--toast="})
        EXPECT_EQ(ChildProcess(Program::TaskHost().Path(), {argument}).Finish(), 0);
    EXPECT_EQ(raised, 0);

    Cloud.Get<Events>().Raise(EventKind::Press);
    Notifications::ChooseDismiss();
    EXPECT_TRUE(Eventually([&] { return raised == 1; }));

    // Nobody would hear of a click on a toast that stayed behind.
    Notifications::CloseAll();
    Cloud.Get<Events>().Raise(EventKind::Press);
    ASSERT_TRUE(Notifications::CountBecomes(1));
    // Stops the running host through a second process. The host has to take its toast down as it
    // goes.
    EXPECT_EQ(ChildProcess(Program::TaskHost().Path(), {"--stop"}).Finish(), 0);
    EXPECT_TRUE(Notifications::CountBecomes(0));
}

} // namespace
} // namespace Pevra::Testing
