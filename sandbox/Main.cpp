/*
 * Runs the sandbox in the foreground, or passes a command to one that is running. main chooses by
 * its arguments: help, the folder's path, a command through Control::Send, or RunWorld when there
 * is none. RunWorld locks the folder, starts the world and stays in the event loop until a signal.
 * Standard exceptions end in main's handler as a message and a failing exit code.
 */
#include "Accounts/Accounts.h"
#include "Control.h"
#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Format.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <iostream>
#include <sys/eventfd.h>

using namespace Pevra;
using namespace Pevra::Sandbox;

namespace {

void Print(const QString& text)
{
    std::cout << text.toStdString() << std::endl;
}

QString CommandList(const World& world)
{
    QStringList lines;
    for (const WorldCommand& command : world.Commands())
        lines << Format("  {0}\n      {1}", command.Usage, command.Help);
    return lines.join('\n');
}

/// Runs the event loop until a signal asks to stop, so that the world's helpers and sockets are cleared away.
int RunUntilStopped()
{
    // Static because a signal handler can capture nothing. The handler just writes to it, as
    // little else is allowed there, and the notifier turns that into a quit on the event loop.
    static const int stopped = eventfd(0, EFD_CLOEXEC);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM})
        std::signal(signal, [](int) { eventfd_write(stopped, 1); });
    const QSocketNotifier notifier(stopped, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

int RunWorld(const QDir& folder)
{
    if (!folder.mkpath("."))
        throw Exception("Cannot make the folder " + folder.path());
    QLockFile lock(folder.filePath("lock"));
    // By default a lock older than 30 seconds counts as stale, and a second sandbox could take it
    // from one still running.
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        throw Exception("A sandbox is already running in " + folder.path());

    // Declared after the lock, so it is destroyed first and the folder stays locked until the
    // world is gone.
    World world(folder.path());
    world.Start();
    const Account& demo = world.Get<Accounts>().Demo();
    Print(
        Format("The sandbox is running: PEVRA_DEPLOYMENT={0}\n\nLog in as {1} with the password {2}\n\nCommands:\n{3}",
               world.DeploymentFile(), demo.Email, demo.Password, CommandList(world)));
    return RunUntilStopped();
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const Clock clock;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The world outside Pevra, on loopback. Runs it, or gives the running one a command.");
    // What follows the command belongs to it, even words with dashes, so the sandbox's own options
    // must come first.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOption({{"h", "help"}, "Show this help."});
    parser.addOption({"folder", "Where the sandbox keeps its deployment file and its socket.", "path"});
    parser.addOption({"print-folder", "Print that folder."});
    parser.addPositionalArgument("command", "One of the commands below.", "[command [argument...]]");
    parser.process(application);

    if (parser.isSet("help")) {
        // The world for the help text is never started; it is made in a scratch folder just to
        // list its commands, and takes no lock.
        const QTemporaryDir scratch;
        Print(parser.helpText() + "\nCommands:\n" + CommandList(World(scratch.path())));
        return EXIT_SUCCESS;
    }
    const QDir folder(parser.isSet("folder")
                          ? parser.value("folder")
                          : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/pevra-sandbox");
    if (parser.isSet("print-folder"))
        Print(folder.absolutePath());
    else if (parser.positionalArguments().isEmpty())
        return RunWorld(folder);
    else
        Print(Control::Send(folder, parser.positionalArguments()));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "pevra-sandbox: " << error.what() << '\n';
    return EXIT_FAILURE;
}
