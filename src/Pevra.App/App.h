#pragma once

#include "Pevra.Platform/Lifecycle/Activation.h"
#include "Pevra.Toolkit/Logger.h"
#include "Pevra.Toolkit/ServiceLocator.h"
#include "Pevra.Toolkit/Task.h"

#include <QObject>

class QQmlApplicationEngine;

namespace Pevra {

class Frame;
class PowerEvents;

/// The foreground application: its container, its window, and the dialog for failures that nobody caught.
class App : public QObject, public Owner
{
public:
    /// Sets what the libraries read from the environment. Before any thread exists: a change to the environment races
    /// with every thread that reads it, and can crash it.
    static void PrepareEnvironment();

    /// `overrides` is loaded after the application's own modules.
    explicit App(const Kernel::Module& overrides = [](Bindings&) {});
    ~App() override;

    /// The first launch makes the window; every launch goes to the bootstrapper.
    Task<> OnLaunched(QString arguments);
    /// Carries out a command line of this process or of a second one, starting the application first if need be.
    Task<> OnActivated(Activation activation);

private:
    Frame* _ensureRootFrame();
    void _onNavigationFailed(const QString& pageName, const QString& reason);
    Task<> _onSuspending(std::shared_ptr<void> deferral);
    Task<> _onUnhandledException(QString message);

    Logger _log{"App"};
    Kernel _kernel;
    KernelServiceLocator _locator{_kernel};
    std::unique_ptr<PowerEvents> _power;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    Frame* _rootFrame = nullptr;
};

} // namespace Pevra
