/*
 * Starts the desktop features once the window has had its chance to draw. Start then connects the
 * session's events, so that a login renews push and the tile and a logout closes push. Voice
 * commands are installed in place, while the other tasks are spawned and not awaited.
 */
#include "DesktopIntegration.h"

#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/CrashReporter.h"
#include "Pevra.Toolkit/Clock.h"
#include "Pevra.Toolkit/Deferred.h"

#include <QQuickWindow>

namespace Pevra {

namespace {

/// Completes when the window has drawn a frame, or after a while, since one that is out of sight draws none.
Task<> NextFrame()
{
    auto* window = qobject_cast<QQuickWindow*>(ApplicationView::Current().Window());
    if (!window)
        co_return;
    const Deferred<> drawn;
    const auto resolve = [drawn] { drawn.Resolve(); };
    // Queued, because the signal can come from the render thread; single-shot, because only one
    // frame matters.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, resolve,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // The timer and the frame resolve the same wait, and whichever comes first ends it.
    Clock::Current().Schedule(1s, resolve);
    // An idle window draws nothing by itself, so a frame is requested, after the connection that
    // is to notice it.
    window->update();
    co_await drawn.Wait();
}

} // namespace

DesktopIntegration::DesktopIntegration(std::shared_ptr<ISessionService> sessionService,
                                       std::shared_ptr<IBackgroundTaskRegistrar> backgroundTaskRegistrar,
                                       std::shared_ptr<VoiceCommandActivator> voiceCommands,
                                       std::shared_ptr<PushListener> push,
                                       std::shared_ptr<ILiveTileService> liveTileService)
    : _sessionService(std::move(sessionService)), _backgroundTaskRegistrar(std::move(backgroundTaskRegistrar)),
      _voiceCommands(std::move(voiceCommands)), _push(std::move(push)), _liveTileService(std::move(liveTileService))
{}

Task<> DesktopIntegration::Start()
{
    co_await NextFrame();
    Connect(_sessionService.get(), &ISessionService::OnLogin, this, &DesktopIntegration::_onLogin);
    Connect(_sessionService.get(), &ISessionService::OnLogout, _push.get(), &PushListener::Close);

    Spawn(_backgroundTaskRegistrar->RegisterBackgroundTasks());
    _setupCortana();
    Spawn(_setupPushNotifications());
    Spawn(_liveTileService->ClearItems());
}

// A failure is only reported, so that Start still goes on to push and the tile.
void DesktopIntegration::_setupCortana()
{
    try {
        _voiceCommands->Install();
    } catch (const std::exception& error) {
        CrashReporter::TrackEvent("Cortana Setup Exception - " + MessageOf(error));
    }
}

// Catches its own errors because Start spawns it and doesn't wait for the outcome.
Task<> DesktopIntegration::_setupPushNotifications()
{
    try {
        co_await _push->SetUp();
    } catch (const std::exception& error) {
        CrashReporter::TrackEvent("Push Notification Setup Exception - " + MessageOf(error));
    }
}

Task<> DesktopIntegration::_onLogin()
{
    // A session that ended without a logout has left its channel, which may be another account's.
    _push->Close();
    co_await _push->SetUp();
    co_await _liveTileService->SetLiveTile();
}

} // namespace Pevra
