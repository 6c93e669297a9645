#include "App.h"

#include "IAppBootstrapper.h"
#include "Pevra.Controls/Accessibility/AccessibleControls.h"
#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/CrashReporter.h"
#include "Pevra.Platform/DialogQueue.h"
#include "Pevra.Platform/Frame.h"
#include "Pevra.Platform/Lifecycle/PowerEvents.h"
#include "Pevra.Platform/NetworkInformation.h"
#include "Pevra.Platform/Voice/VoiceCommandDefinitionManager.h"
#include "Pevra.Services/Ioc/PevraServiceBindings.h"
#include "Pevra.Toolkit/Secrets.h"
#include "PevraAppBindings.h"

#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>

#include <system_error>

Q_IMPORT_QML_PLUGIN(Pevra_AppPlugin)
Q_IMPORT_QML_PLUGIN(Pevra_ControlsPlugin)

namespace Pevra {

namespace {

QString DescribeCrash(const std::exception& error, const QString& stackTrace)
{
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return Format("HResult = {0} ***** Exception = {1} ***** Stack Trace = {2}",
                  systemError ? systemError->code().value() : 0, MessageOf(error), stackTrace);
}

std::shared_ptr<IAppBootstrapper> Bootstrapper()
{
    return ServiceLocator::Get<IAppBootstrapper>();
}

} // namespace

App::App(const Kernel::Module& overrides)
    : _kernel({PevraServiceBindings::Load, PevraAppBindings::Load, overrides}), _power(std::make_unique<PowerEvents>())
{
    CrashReporter::Configure(PEVRA_CRASH_REPORT_ID, DescribeCrash);
    SetUnhandledFailureHandler([this](const std::exception& error) {
        // The dialog tells the user; the log keeps it for whoever is asked to explain it.
        _log.Error(error, "Unhandled failure shown in the error dialog");
        Spawn(_onUnhandledException(MessageOf(error)));
    });
    Connect(_power.get(), &PowerEvents::suspending, this, &App::_onSuspending);
    Connect(_power.get(), &PowerEvents::resuming, this, [] { return Bootstrapper()->Resuming(); });
    _power->EnableDeferrals();
    _log.Info("Pevra App Loading...");
}

App::~App()
{
    SetUnhandledFailureHandler({});
    if (_rootFrame)
        _rootFrame->Close();
    DialogQueue::Current().Clear();
    AbandonAllWork();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Task<> App::OnLaunched(QString arguments)
{
    co_await Bootstrapper()->Start(_ensureRootFrame(), arguments);
}

Task<> App::OnActivated(Activation activation)
{
    const bool isLaunch = activation.Kind == ActivationKind::Launch;
    if (isLaunch || !_rootFrame)
        co_await OnLaunched(isLaunch ? activation.Argument : QString());

    const auto bootstrapper = Bootstrapper();
    co_await bootstrapper->WhenStarted();
    if (activation.Kind == ActivationKind::Protocol)
        co_await bootstrapper->ProtocolActivated(activation.Argument);
    else if (activation.Kind == ActivationKind::VoiceCommand)
        co_await bootstrapper->VoiceCommand(VoiceCommandDefinitionManager::Recognize(activation.Argument));
    else if (activation.Kind == ActivationKind::ToastNotification)
        co_await bootstrapper->ToastNotificationArgument(activation.Argument);
    else if (activation.Kind == ActivationKind::Diagnostics)
        bootstrapper->OpenDiagnostics();
}

void App::PrepareEnvironment()
{
    // It fetches the pages that it is given, and nothing on its own account.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-background-networking --disable-component-update " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    // Without it the web engine hides its pages from assistive tools; with it, it still waits until one is on.
    qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    // The web engine sets this itself as its first page opens, when threads already run: a variable that is there
    // already is only replaced, where a new one may move the whole environment.
    if (!qEnvironmentVariableIsSet("force_s3tc_enable"))
        qputenv("force_s3tc_enable", "true");
    // The scene graph packs small pictures into one texture, by default as large as the screen rounds up to. The
    // icons fill a few hundredths of it; under a software renderer the rest is memory of our own, zeroed in full.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
}

Frame* App::_ensureRootFrame()
{
    if (_rootFrame)
        return _rootFrame;
    if (QQuickStyle::name() != "Universal")
        QQuickStyle::setStyle("Universal");
    AccessibleControls::Install();
    _engine = std::make_unique<QQmlApplicationEngine>();
    _engine->addImportPath("qrc:/qt/qml");
    _engine->setUiLanguage(QLocale().uiLanguages().value(0));
    _engine->load(QUrl("qrc:/qt/qml/Pevra/App/Shell/AppWindow.qml"));
    auto* window = qobject_cast<QWindow*>(_engine->rootObjects().value(0));
    if (!window)
        qFatal("The window's markup could not be loaded");
    ApplicationView::Current().Attach(window);
    connect(&ApplicationView::Current(), &ApplicationView::backRequested, this, [] { Bootstrapper()->GoBack(); });

    _rootFrame = window->findChild<Frame*>();
    Connect(_rootFrame, &Frame::navigationFailed, this, &App::_onNavigationFailed);
    return _rootFrame;
}

void App::_onNavigationFailed(const QString& pageName, const QString& reason)
{
    _log.Error(Exception(reason), "Navigation Failed: {0}", pageName);
    throw Exception("Failed to load Page " + pageName);
}

Task<> App::_onSuspending([[maybe_unused]] PowerEvents::Deferral deferral)
{
    co_await Bootstrapper()->Suspending();
}

Task<> App::_onUnhandledException(QString message)
{
    if (co_await NetworkInformation::HasInternetAccess())
        co_await MessageDialog{MaskedBeginning(message), "Unknown error"}.Show();
    else
        co_await MessageDialog{"Please check your internet connection and try again.", "Network error"}.Show();
}

} // namespace Pevra
