#pragma once

#include "Activators/VoiceCommandActivator.h"
#include "IBackgroundTaskRegistrar.h"
#include "PushListener.h"

#include "Pevra.Contracts/ILiveTileService.h"

namespace Pevra {

/// Sets up what reaches beyond the window (background tasks, voice commands, push and the live tile), and keeps push
/// and the tile in step with the user's signing in and out.
class DesktopIntegration : public QObject, public Owner
{
public:
    DesktopIntegration(std::shared_ptr<ISessionService> sessionService,
                       std::shared_ptr<IBackgroundTaskRegistrar> backgroundTaskRegistrar,
                       std::shared_ptr<VoiceCommandActivator> voiceCommands, std::shared_ptr<PushListener> push,
                       std::shared_ptr<ILiveTileService> liveTileService);

    /// Lets the window draw first. Completes once voice commands are understood, without waiting for the cloud.
    Task<> Start();

private:
    void _setupCortana();
    Task<> _setupPushNotifications();
    Task<> _onLogin();

    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IBackgroundTaskRegistrar> _backgroundTaskRegistrar;
    const std::shared_ptr<VoiceCommandActivator> _voiceCommands;
    const std::shared_ptr<PushListener> _push;
    const std::shared_ptr<ILiveTileService> _liveTileService;
};

} // namespace Pevra
