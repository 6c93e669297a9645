/*
 * Takes the application from launch to its first page and then answers later requests to it. The
 * first Start connects the session events and spawns _startUp, which loads the stored credentials,
 * sets the services going, chooses a page and finally resolves _started. A later Start goes to
 * _startAgain, which raises the window and opens an event if one was named. Work that needs a
 * running application waits on _started, while sign-in checks run alongside and may send the user
 * back to the entry point.
 */
#include "AppBootstrapper.h"

#include "Pages.h"
#include "Pevra.Contracts/Signals.h"
#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/CrashReporter.h"
#include "Pevra.Platform/CredentialStore.h"
#include "Pevra.Platform/Frame.h"
#include "Pevra.Platform/MessageDialog.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Clock.h"

#include <QPointer>

namespace Pevra {

AppBootstrapper::AppBootstrapper(
    std::shared_ptr<ISessionService> sessionService, std::shared_ptr<IIncomingDingAgent> incomingDingAgent,
    std::shared_ptr<IFrameLocator> frame, std::shared_ptr<IAppMetadataService> appMetadataService,
    std::shared_ptr<ISipService> sipService, std::shared_ptr<IActivator> activator,
    std::shared_ptr<IPevraIpcService> pevraIpcService, std::shared_ptr<DesktopIntegration> desktop,
    std::shared_ptr<RecordingActivator> recordings, std::shared_ptr<VoiceCommandActivator> voiceCommands)
    : _sessionService(std::move(sessionService)), _incomingDingAgent(std::move(incomingDingAgent)),
      _frame(std::move(frame)), _appMetadataService(std::move(appMetadataService)), _sipService(std::move(sipService)),
      _activator(std::move(activator)), _pevraIpcService(std::move(pevraIpcService)), _desktop(std::move(desktop)),
      _recordings(std::move(recordings)), _voiceCommands(std::move(voiceCommands))
{}

Task<> AppBootstrapper::Start(Frame* rootFrame, QString arguments)
{
    // Text that is empty or not a number converts to 0, which stands for "no event" from here on:
    // "42" asks for event 42, while "" is a plain launch.
    const quint64 eventId = arguments.toULongLong();
    // The flag is set before anything else happens, so a second launch that arrives during startup
    // cannot connect the signals twice.
    if (std::exchange(_isStarted, true)) {
        Spawn(_startAgain(eventId));
        co_return;
    }
    _log.Info("Starting application v{0}...", _appMetadataService->Version());
    _appMetadataService->StartTime(Clock::Current().Now());
    // _startUp and OpenDiagnostics reach the frame through _frame->Root(), so it has to be set
    // before either runs.
    _frame->Root(rootFrame);
    _listenForDismissal();
    Connect(_sessionService.get(), &ISessionService::OnLogin, this, &AppBootstrapper::_warnUnlessSignInIsSaved);
    Connect(_sessionService.get(), &ISessionService::OnLogout, this, &AppBootstrapper::_onLogout);
    Spawn(_startUp(eventId));
}

Task<> AppBootstrapper::Suspending()
{
    _log.Info("Suspending application...");
    // The caller gets the agent's own task, so awaiting it lasts until the agent has stopped.
    return _incomingDingAgent->Stop();
}

Task<> AppBootstrapper::Resuming()
{
    _log.Info("Resuming application...");
    // The agent's start serves as the token check here: a user who is signed out by the end of it
    // is taken to the entry point.
    return _leaveIfSignInExpires(_incomingDingAgent->Start());
}

Task<> AppBootstrapper::ProtocolActivated(QString uri)
{
    ApplicationView::Current().Activate();
    try {
        co_await _activator->Go(uri);
    } catch (const std::exception& error) {
        // A failed activation ends in the log, so the caller's await completes normally and the
        // window stays up.
        _log.Error(error, "Exception on protocol activation");
    }
}

Task<> AppBootstrapper::ToastNotificationArgument(QString argument)
{
    if (argument == "view") {
        _log.Info(R"(Ignoring argument "view")");
        ApplicationView::Current().Activate();
    } else if (argument == "dismiss") {
        _log.Info("Dismiss call from toast notification");
        co_await _incomingDingAgent->DismissCall();
    } else {
        _log.Warn("don't know what to do with this argument: {0}", argument);
    }
}

void AppBootstrapper::OpenDiagnostics()
{
    ApplicationView::Current().Activate();
    const auto shown = _frame->Root()->CurrentPageType();
    // A call page that is showing is not replaced, and a repeated request does not navigate to the
    // diagnostics again.
    if (shown != Pages::DingSessionPage && shown != Pages::DiagnosticsPage)
        _frame->Root()->Navigate(Pages::DiagnosticsPage);
}

void AppBootstrapper::GoBack()
{
    _frame->GoBack();
}

Task<> AppBootstrapper::_startUp(quint64 eventId)
{
    // The window comes first: the keyring may keep us waiting with a prompt of its own.
    ApplicationView::Current().Activate();
    // The services below start only after this has finished, so the stored credentials are loaded
    // before the token is checked.
    co_await CredentialStore::Load();

    // These three are spawned rather than awaited, so a slow network does not hold back the first
    // page.
    Spawn(_leaveIfSignInExpires(_sessionService->ValidateAuthKey()));
    Spawn(_sipService->Initialize());
    Spawn(_incomingDingAgent->Start());
    co_await _showFirstPage(eventId);
    co_await _desktop->Start();
    // Releases everyone held in WhenStarted: the activations that App passes on, and a repeated
    // launch that names an event.
    _started.Resolve();
}

Task<> AppBootstrapper::_startAgain(quint64 eventId)
{
    ApplicationView::Current().Activate();
    if (eventId == 0) {
        _log.Info("App Start but application is already started");
        co_return;
    }
    // Lets the first launch finish choosing its page, so that the two do not navigate at the same
    // time.
    co_await WhenStarted();
    // The event may still be in progress, and then its call is on its way.
    co_await Delay(200ms);
    co_await _recordings->OpenEvent(eventId);
}

Task<> AppBootstrapper::_showFirstPage(quint64 eventId)
{
    const auto profile = _sessionService->Profile();
    // Without a profile nobody is signed in, so the entry point is shown and a requested event is
    // dropped.
    if (!profile) {
        _frame->EntryPoint();
        co_return;
    }
    CrashReporter::UpdateContactInfo(ToText(profile->Id), ToText(profile->Email));
    // An event that cannot be opened returns false and falls through to the ordinary choice of
    // page below.
    if (eventId != 0 && co_await _recordings->OpenEvent(eventId))
        co_return;
    // Only a call that has its page holds the main page back: one that is still being placed may fail.
    if (_frame->Root()->CurrentPage()) {
        _log.Info("App loaded - There is an active sip session");
        co_return;
    }
    _log.Info("App loaded - Navigating to home page");
    _frame->Home();
}

/// The first page does not wait for the token's check, and a sign-in that fails it ends without an event.
Task<> AppBootstrapper::_leaveIfSignInExpires(Task<> tokenCheck)
{
    // Read before the wait, because only a change from signed in to signed out counts. A user who
    // was signed out all along has already been given the entry point by _showFirstPage.
    const bool wasLoggedIn = _sessionService->IsLoggedIn();
    co_await tokenCheck;
    if (wasLoggedIn && !_sessionService->IsLoggedIn())
        _frame->EntryPoint();
}

void AppBootstrapper::_listenForDismissal()
{
    // The listener lasts as long as the process.
    _pevraIpcService->OnSignal(Signals::DismissDing, [this, alive = QPointer(this)](const QString&) {
        if (!alive)
            return;
        _log.Info("** Dismissing call on signal from background task");
        Spawn(_incomingDingAgent->DismissCall());
    });
}

Task<> AppBootstrapper::_warnUnlessSignInIsSaved()
{
    if (!co_await CredentialStore::Flush())
        co_await ShowMessage(Resources::Text("AppBootstrapper_No_keyring"),
                             Resources::Text("AppBootstrapper_No_keyring_title"));
}

void AppBootstrapper::_onLogout()
{
    // Clears what _showFirstPage set, so that later crash reports do not carry the contact details
    // of a user who has signed out.
    CrashReporter::UpdateContactInfo({}, {});
}

} // namespace Pevra
