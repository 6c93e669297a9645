#include "App.h"
#include "Pevra.Platform/AppFolders.h"
#include "Pevra.Platform/Deployment.h"
#include "Pevra.Toolkit/Spawn.h"

#include <QGuiApplication>

#include <iostream>

using namespace Pevra;

int main(int argc, char** argv)
{
    // Lets the web view be loaded on its first use.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("pevra");
    QGuiApplication::setApplicationDisplayName("Pevra");

    try {
        Deployment::Install(Deployment::Load());
        LogOutput::AddErrorFile(AppFolders::Data() + "/errors.log");
    } catch (const std::exception& error) {
        std::cerr << "pevra: " << error.what() << '\n';
        return EXIT_FAILURE;
    }

    App app;
    Spawn(app.OnLaunched(QGuiApplication::arguments().value(1)));
    return QGuiApplication::exec();
}
