/*
 * Runs the background task host as a single process. A first process claims the instance and stays
 * in the event loop; a later one hands its arguments over and exits. Both the first process's own
 * arguments and those handed over go through the same carryOut, which stops the host or fires a
 * trigger.
 */
#include "TaskHost.h"

#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/DeviceInformation.h"
#include "Pevra.Platform/Lifecycle/SingleInstance.h"
#include "Pevra.Toolkit/Deferred.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

using namespace Pevra;

namespace {

void AddOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        "Shows Pevra's notifications and refreshes its launcher entry while it is closed.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"toast", "Carry out a notification's action.", "ARGUMENT"});
    parser.addOption({"stop", "End the running process."});
}

int RunHost(SingleInstance& instance, const QStringList& ownArguments)
{
    Deployment::Install(Deployment::Load());
    LogOutput::AddErrorFile(AppFolders::Data() + "/tasks-errors.log");
    TaskHost host;

    const auto carryOut = [&](const QStringList& arguments) {
        QCommandLineParser parser;
        AddOptions(parser);
        // Uses parse, not process, because process would end the running host on a bad or help
        // option. The list must start with a program name, which parse skips.
        parser.parse(QStringList{Program::TaskHost().Name} + arguments);
        if (parser.isSet("stop")) {
            instance.Release();
            QCoreApplication::quit();
        } else if (parser.isSet("toast")) {
            host.Fire(BackgroundTriggerKind::ToastAction, {parser.value("toast")});
        } else {
            // The desktop starts this program when the user logs in.
            host.Fire(BackgroundTriggerKind::UserPresent);
        }
    };
    Connect(&instance, &SingleInstance::argumentsReceived, &host, carryOut);
    // These never contain "stop", since main has returned by then; a quit before exec would have
    // no effect.
    carryOut(ownArguments);

    QObject::connect(&host, &TaskHost::registrationsRemoved, &QCoreApplication::quit);
    // The D-Bus library itself raises this signal when the connection to the session bus is lost.
    const BusSignal desktopEnded(
        {QDBusConnection::SessionBus, {}, "/org/freedesktop/DBus/Local", "org.freedesktop.DBus.Local"}, "Disconnected",
        [](const QVariantList&) { QCoreApplication::quit(); });

    const int status = QCoreApplication::exec();
    // Done while host still exists, as work it spawned may be unfinished when the loop ends.
    AbandonAllWork();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(DeviceInformation::AppVersion());
    QCommandLineParser parser;
    AddOptions(parser);
    parser.process(application);

    try {
        const auto arguments = QCoreApplication::arguments().mid(1);
        SingleInstance instance(Program::TaskHost());
        // Having claimed the instance with "stop" set means that no other process was there to be
        // stopped.
        if (!instance.ClaimOrHandOver(arguments) || parser.isSet("stop"))
            return EXIT_SUCCESS;
        return RunHost(instance, arguments);
    } catch (const std::exception& error) {
        std::cerr << "pevra-tasks: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
