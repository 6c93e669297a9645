/*
 * Stands between App and the services: App hands over launches, power events, activations and back
 * requests, and each is forwarded to the agent, activator or frame that deals with it. Two members
 * order the work, a flag that lets the setup run once and a deferred result that later requests
 * wait on. The collaborators are shared pointers fixed at construction, so they live at least as
 * long as this object.
 */
#pragma once

#include "DesktopIntegration.h"
#include "IAppBootstrapper.h"
#include "Pevra.Contracts/IActivator.h"
#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Contracts/IPevraIpcService.h"
#include "Pevra.Toolkit/Deferred.h"

namespace Pevra {

/// Starts what runs in the background, shows the first page, and passes on whatever asks for the application later.
class AppBootstrapper : public QObject, public IAppBootstrapper, public Owner
{
public:
    AppBootstrapper(std::shared_ptr<ISessionService> sessionService,
                    std::shared_ptr<IIncomingDingAgent> incomingDingAgent, std::shared_ptr<IFrameLocator> frame,
                    std::shared_ptr<IAppMetadataService> appMetadataService, std::shared_ptr<ISipService> sipService,
                    std::shared_ptr<IActivator> activator, std::shared_ptr<IPevraIpcService> pevraIpcService,
                    std::shared_ptr<DesktopIntegration> desktop, std::shared_ptr<RecordingActivator> recordings,
                    std::shared_ptr<VoiceCommandActivator> voiceCommands);

    // `arguments` is an event's id in decimal, or empty. The first call returns before startup is
    // complete; await WhenStarted for that.
    Task<> Start(Frame* rootFrame, QString arguments) override;
    // Completes once the first page has been chosen and the desktop integration has started.
    Task<> WhenStarted() override { return _started.Wait(); }
    Task<> Suspending() override;
    Task<> Resuming() override;
    Task<> ProtocolActivated(QString uri) override;
    Task<> VoiceCommand(SpeechRecognitionResult result) override { return _voiceCommands->Go(std::move(result)); }
    Task<> ToastNotificationArgument(QString argument) override;
    void OpenDiagnostics() override;
    void GoBack() override;

private:
    Task<> _startUp(quint64 eventId);
    Task<> _startAgain(quint64 eventId);
    Task<> _showFirstPage(quint64 eventId);
    // Awaits the check, and shows the entry point if the user was signed in before it and is not
    // afterwards.
    Task<> _leaveIfSignInExpires(Task<> tokenCheck);
    void _listenForDismissal();
    Task<> _warnUnlessSignInIsSaved();
    void _onLogout();

    Logger _log{"AppBootstrapper"};
    const std::shared_ptr<ISessionService> _sessionService;
    const std::shared_ptr<IIncomingDingAgent> _incomingDingAgent;
    const std::shared_ptr<IFrameLocator> _frame;
    const std::shared_ptr<IAppMetadataService> _appMetadataService;
    const std::shared_ptr<ISipService> _sipService;
    const std::shared_ptr<IActivator> _activator;
    const std::shared_ptr<IPevraIpcService> _pevraIpcService;
    const std::shared_ptr<DesktopIntegration> _desktop;
    const std::shared_ptr<RecordingActivator> _recordings;
    const std::shared_ptr<VoiceCommandActivator> _voiceCommands;
    // Set by the first Start and not reset, so the setup runs once per object.
    bool _isStarted = false;
    // Resolved at the end of _startUp.
    Deferred<> _started;
};

} // namespace Pevra
