#include "App.h"
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Platform/HttpClient.h"
#include "Pevra.Platform/Lifecycle/SingleInstance.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QGuiApplication>
#include <QIcon>

#include <iostream>
#include <malloc.h>

using namespace Pevra;

namespace {

int Run(const QStringList& arguments)
{
    const auto activation = Activation::FromArguments(arguments);
    SingleInstance instance(Program::Application());
    if (!instance.ClaimOrHandOver(arguments))
        return EXIT_SUCCESS;

    Deployment::Install(Deployment::Load());
    LogOutput::AddErrorFile(AppFolders::Data() + "/errors.log");
    HttpClient::Prepare();

    App app;
    Connect(&instance, &SingleInstance::argumentsReceived, &app,
            [&app](const QStringList& later) { return app.OnActivated(Activation::FromArguments(later)); });
    Spawn(app.OnActivated(activation));
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Before any thread exists: each call's media threads would otherwise leave a heap of their own behind.
    mallopt(M_ARENA_MAX, 4);
    // Before the application exists, which needs a display.
    if (const auto information = Activation::InformationAskedFor(QStringList(argv + 1, argv + argc))) {
        std::cout << information->toStdString() << '\n';
        return EXIT_SUCCESS;
    }

    // Lets the web view be loaded on its first use.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    App::PrepareEnvironment();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("pevra");
    QGuiApplication::setApplicationDisplayName("Pevra");
    QGuiApplication::setDesktopFileName("pevra");
    QGuiApplication::setWindowIcon(QIcon(":/Assets/AppIcon.svg"));

    try {
        return Run(QGuiApplication::arguments().mid(1));
    } catch (const std::runtime_error& error) {
        std::cerr << "pevra: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
