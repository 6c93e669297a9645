/*
 * Runs the built programs as real processes against the sandbox and judges them by output, exit
 * status, notifications and files. A test waits for a printed line that shows the application is
 * ready, then starts it a second time or kills it and lets the task host react to events. The lock
 * file in the runtime folder tells who is running, whom to kill and whose mask to read. TearDown
 * kills an application that still runs, because a click or another program may have started it
 * outside any ChildProcess.
 */
#include "ChildProcess.h"
#include "Notifications.h"

#include "CallSupport/RealCalls.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Lifecycle/BackgroundExecutionManager.h"
#include "Pevra.Platform/Lifecycle/SingleInstance.h"
#include "Pevra.Toolkit/Format.h"
#include "Support/CloudTest.h"
#include "sandbox/Push/PushRegistrations.h"

#include <QDirIterator>
#include <QLockFile>

#include <csignal>

#include <sys/stat.h>

namespace Pevra::Testing {
namespace {

using namespace Sandbox;

constexpr auto Recording = "GET dings/{id}/recording";

/// The real programs, each in a process of its own.
class ProcessTest : public CloudTest
{
protected:
    ProcessTest()
    {
        // A notification left from before would take the click that is meant for this test's own.
        Notifications::CloseAll();
        SignIn();
    }

    void TearDown() override
    {
        EndApplication();
        Await(BackgroundExecutionManager::RemoveAccess());
        CloudTest::TearDown();
    }

    // Blocks until the second start has ended. One that goes on running instead of handing over
    // gives -1.
    int RunSecond(const QStringList& arguments) const { return ChildProcess(Executable, arguments).Finish(); }

    /// Whoever started it.
    static void EndApplication()
    {
        qint64 process = 0;
        // The signal is sent only when the lock gave a process id; with 0 it would go to the
        // test's own process group.
        if (SingleInstance::IsRunning(Program::Application()) &&
            QLockFile(AppFolders::Runtime() + "/pevra.lock").getLockInfo(&process, nullptr, nullptr))
            kill(pid_t(process), SIGKILL);
        EXPECT_TRUE(Eventually([] { return !SingleInstance::IsRunning(Program::Application()); }));
    }

    /// Runs the application once, which leaves the task host listening.
    void OpenAndClose()
    {
        ChildProcess application(Executable);
        ASSERT_TRUE(application.Prints("Push Notifications set up...")) << application.Output().toStdString();
        // The two subscribers are the application and the task host. Killing the application
        // before both are there could leave nobody to receive the next push.
        ASSERT_TRUE(Eventually([this] { return Listeners() == 2; }));
        EndApplication();
    }

    // Looks up the channel that was registered for this sign-in's token and counts who listens to
    // it.
    int Listeners() { return Cloud.Get<PushRelay>().Subscribers(Cloud.Get<PushRegistrations>().Channels[Token]); }

    bool IsAsked(const QString& pattern)
    {
        return Eventually([&] { return Cloud.Api.Count(pattern) > 0; });
    }

    const QString Executable = Program::Application().Path();
};

TEST_F(ProcessTest, HelpAndMistakesEndAtOnce)
{
    // Without DISPLAY no window can be opened, so this also shows that the help needs none.
    ChildProcess help("env", {"-u", "DISPLAY", Executable, "--help"});
    EXPECT_EQ(help.Finish(), 0);
    EXPECT_TRUE(help.Output().contains("--voice TEXT"));

    ChildProcess mistake(Executable, {"--frobnicate"});
    EXPECT_EQ(mistake.Finish(), 1);
    EXPECT_TRUE(mistake.Output().contains("frobnicate"));
}

TEST_F(ProcessTest, ASecondStartIsAnsweredByTheOneThatRuns)
{
    ChildProcess first(Executable, {"--toast", "Dismiss"});
    ASSERT_TRUE(first.Prints("don't know what to do with this argument: Dismiss")) << first.Output().toStdString();
    EXPECT_TRUE(first.Output().contains("Navigating to home page"));

    const std::pair<QStringList, QString> cases[]{
        {{}, "App Start but application is already started"},
        {{"pevra://app/other"}, "Exception on protocol activation: Unable to interpret URI: pevra://app/other"},
        {{"--voice", "Pevra app, what did I miss?"}, "pevraRecentActivity, text: 'Pevra app, what did I miss?'"},
        {{"--toast", "view"}, R"(Ignoring argument "view")"},
    };
    // The second process passes its arguments on and ends with 0; the answer appears in the output
    // of the first.
    for (const auto& [arguments, answer] : cases) {
        EXPECT_EQ(RunSecond(arguments), 0);
        EXPECT_TRUE(first.Prints(answer)) << answer.toStdString();
    }
    // One start message after all these runs shows that none of them became an application of its
    // own.
    EXPECT_EQ(first.Output().count("Starting application"), 1);

    // A process that was killed leaves its lock and its socket behind.
    EndApplication();
    first.Finish();
    EXPECT_TRUE(ChildProcess(Executable).Prints("Starting application"));
}

TEST_F(ProcessTest, WithTheApplicationClosedAClickOnTheToastLeadsToTheCall)
{
    auto& doorbell = StartDoorbell(Cloud);
    OpenAndClose();

    // The application is closed, so the task host has to receive this event and show the toast.
    Cloud.Get<Events>().Raise(EventKind::Press);
    Notifications::Click();
    EXPECT_TRUE(Eventually([&] { return doorbell.IsInCall(); }));
    // The event is still active, so the click leads to the live call and no recording is asked
    // for.
    EXPECT_EQ(Cloud.Api.Count(Recording), 0);
}

/// The file-creation mask of the program that holds the lock, as the system reports it.
QString MaskOf(const QString& program)
{
    qint64 process = 0;
    if (!QLockFile(AppFolders::Runtime() + '/' + program + ".lock").getLockInfo(&process, nullptr, nullptr))
        return "not running";
    QFile status(Format("/proc/{0}/status", process));
    status.open(QFile::ReadOnly);
    static const QRegularExpression mask(R"(Umask:\s*(\d+))");
    return mask.match(status.readAll()).captured(1);
}

TEST_F(ProcessTest, WhatTheProgramsAndTheCallEngineWriteIsTheUsersAlone)
{
    const auto data = Home.filePath("data/pevra");
    // The folder exists beforehand and is open to others, so the programs must narrow it and not
    // merely create new folders with the right permissions.
    ASSERT_TRUE(QDir().mkpath(data) &&
                QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::ExeOther));
    auto& doorbell = StartDoorbell(Cloud);
    // As most desktops have it. The programs started from the application, a browser among them, keep it.
    const auto before = umask(S_IWGRP | S_IWOTH);
    ChildProcess application(Executable);
    // A child takes its mask when it starts, so the test can have its own back at once.
    umask(before);
    ASSERT_TRUE(application.Prints("Push Notifications set up...")) << application.Output().toStdString();
    ASSERT_TRUE(Eventually([this] { return Listeners() == 2; }));
    // The mask stays as inherited, 0022, so the privacy checked below has to come from the
    // permissions of the files and folders themselves.
    EXPECT_EQ(MaskOf("pevra"), "0022");
    EXPECT_EQ(MaskOf("pevra-tasks"), "0022");
    Cloud.Get<Events>().Raise(EventKind::Press);
    // The call has to be running before the files are checked, so that the call engine has had its
    // turn too.
    ASSERT_TRUE(Eventually([&] { return doorbell.IsInCall(); }));
    EndApplication();

    // The group counts among the others: any bit outside the owner's fails the check.
    const auto others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    int files = 0;
    for (const auto& folder : {data, Home.filePath("config/pevra")}) {
        EXPECT_FALSE(QFile::permissions(folder) & others) << folder.toStdString();
        for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDirIterator::Subdirectories);
             entries.hasNext(); ++files) {
            const auto path = entries.next();
            EXPECT_FALSE(QFile::permissions(path) & others) << path.toStdString();
        }
    }
    // Without this, folders in which nothing was written would pass the loop above.
    EXPECT_GT(files, 5);
}

TEST_F(ProcessTest, WithTheApplicationClosedAClickOnTheToastOfAPastEventLeadsToItsRecording)
{
    OpenAndClose();

    auto& event = Cloud.Get<Events>().Raise(EventKind::Motion);
    // Changes the sandbox's own event through the reference, before the click. With no active time
    // left it counts as past, so the click asks for its recording.
    event.ActiveUntil = {};
    Notifications::Click();
    EXPECT_TRUE(IsAsked(Format("GET dings/{0}/recording", event.Id)));
}

TEST_F(ProcessTest, WithoutABusTheApplicationRunsAndPolls)
{
    // The keyring is on the bus too, so the token is put where an earlier version kept it.
    const auto settings = Get<IConfigurationService>();
    auto session = settings->Get<Json>("Session").value();
    session["AuthenticationToken"] = Token;
    settings->Set("Session", session);
    // Raised before the application starts, so no push can announce it and the application has to
    // find it by asking.
    const auto id = Cloud.Get<Events>().Raise(EventKind::Press).Id;

    // Both bus addresses lead nowhere, which takes away the session services and the system ones
    // alike.
    ChildProcess application("env", {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nowhere",
                                     "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nowhere", Executable});
    EXPECT_TRUE(application.Prints(Format("Handling ding: {0}", id))) << application.Output().toStdString();
    ASSERT_TRUE(application.Prints("Push Notifications set up..."));
    ASSERT_TRUE(Eventually([this] { return Listeners() == 2; }));
    Cloud.Get<Events>().Raise(EventKind::Press);
    // The push still arrives through the relay. Only the notification needs the bus, and its
    // failure is logged while the application runs on.
    EXPECT_TRUE(application.Prints("Unable to show a notification"));
    // Finding the first instance works without the bus as well.
    EXPECT_EQ(RunSecond({}), 0);
}

} // namespace
} // namespace Pevra::Testing
