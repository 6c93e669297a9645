#pragma once

#include "InactivityWatch.h"
#include "PartnerPanelViewModel.h"
#include "Pevra.App/Common/PevraViewModelBase.h"
#include "Pevra.Contracts/IIncomingDingAgent.h"
#include "Pevra.Contracts/IPushNotificationService.h"
#include "Pevra.Contracts/ISipService.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Toolkit/Logger.h"

#include <QPointer>

namespace Pevra {

/// The live call of one event, which arrives connected as a DingSessionParameter. The poll rests while it shows.
/// However the call ends, the main page follows; however the page is left, the call ends.
class DingSessionViewModel : public PevraViewModelBase
{
    Q_OBJECT

public:
    static constexpr Duration CallTimeoutLength = 40s;
    static constexpr Duration PhoneCallTimeoutLength = 10min;
    /// How often the call's quality is read, to warn of a weak connection.
    static constexpr Duration QualityCheckInterval = 2s;

    /// The event is a press of the button, a motion, or a live view that the user started.
    PEVRA_PROPERTY(bool, IsCall)
    PEVRA_PROPERTY(bool, IsMotion)
    PEVRA_PROPERTY(bool, IsOnDemand)
    PEVRA_PROPERTY(QString, DeviceName)
    PEVRA_PROPERTY(bool, ConnectionPending)
    PEVRA_PROPERTY(bool, IsAccepted)
    /// Whether a device of the machine carries the microphone or the speaker now; both are off until then.
    PEVRA_PROPERTY(bool, IsMicMuted, true)
    PEVRA_PROPERTY(bool, IsSpeakerMuted, true)
    /// Whether the owner could turn either on, and the keys of the texts that tell what each does: its caption and
    /// what it is doing, or why it cannot be used.
    PEVRA_PROPERTY(bool, CanUseMic, true)
    PEVRA_PROPERTY(bool, CanUseSpeaker, true)
    PEVRA_PROPERTY(QString, MicCaption, "DingSessionPage_Microphone")
    PEVRA_PROPERTY(QString, MicState, "DingSessionPage_Muted")
    PEVRA_PROPERTY(QString, SpeakerCaption, "DingSessionPage_Speaker")
    PEVRA_PROPERTY(QString, SpeakerState, "DingSessionPage_Muted")
    /// The call is connected, and whether the device sends a picture.
    PEVRA_PROPERTY(bool, IsConnected)
    PEVRA_PROPERTY(bool, HasVideo, true)
    PEVRA_PROPERTY(bool, IsZoomedIn)
    PEVRA_PROPERTY(double, CurrentCallQuality)
    PEVRA_PROPERTY(bool, CallQualityIsLow)
    PEVRA_OBJECT(PartnerPanelViewModel, Partners)

    /// Takes the page's video sink.
    PEVRA_COMMAND(RegisterMediaElement, _registerMediaElement)
    PEVRA_COMMAND(Accept, _accept)
    PEVRA_COMMAND(Deny, _deny)
    PEVRA_COMMAND(Hangup, _hangup)
    PEVRA_COMMAND(ToggleMicMute, _toggleMicMute)
    PEVRA_COMMAND(ToggleSpeakerMute, _toggleSpeakerMute)
    PEVRA_COMMAND(ToggleZoom, _toggleZoom)
    PEVRA_COMMAND(HideQualityAlert, _hideQualityAlert)

    DingSessionViewModel(std::shared_ptr<Messenger> messenger, std::shared_ptr<IFrameLocator> frame,
                         std::shared_ptr<IIncomingDingAgent> incomingDingAgent, std::shared_ptr<ISipService> sipService,
                         std::shared_ptr<IPushNotificationService> pushNotificationService,
                         std::shared_ptr<IUserHardwareService> userHardwareService,
                         std::shared_ptr<PartnerPanelViewModel> partners);

    void Initialize(const std::any& parameter) override;
    void Cleanup() override;

    /// Ends the call on the screen's own decision; with `timeOut`, as one that the user has left alone.
    Task<> Dismiss(bool timeOut);
    /// Hangs up an answered call and declines any other.
    Task<> EndAllCalls() { return Dismiss(false); }

private:
    Task<> _initialize();
    void _registerMediaElement(QObject* mediaElement) { _mediaElement = mediaElement; }
    Task<> _showCall();
    Task<> _accept();
    Task<> _deny();
    Task<> _hangup();
    Task<> _toggleMicMute();
    Task<> _toggleSpeakerMute();
    /// The switches show what the media does, not what was asked of it.
    void _copyMuteStates();
    Task<> _toggleZoom();
    void _hideQualityAlert() { CallQualityIsLow = false; }
    Task<> _checkQuality();
    void _stopTimers();
    Task<> _exit();

    const Logger _log{"DingSessionViewModel"};
    const std::shared_ptr<IIncomingDingAgent> _incomingDingAgent;
    const std::shared_ptr<ISipService> _sipService;
    const std::shared_ptr<IPushNotificationService> _pushNotificationService;
    const std::shared_ptr<IUserHardwareService> _userHardwareService;

    Ding _ding;
    std::shared_ptr<ISipSession> _sipSession;
    /// Nothing covers the call: the dialogs wait until its page is left.
    std::shared_ptr<void> _dialogsHeld;
    QPointer<QObject> _mediaElement;
    InactivityWatch _inactivity{[this] { return Dismiss(true); }};
    Timer _qualityTimer{QualityCheckInterval, [this] { return _checkQuality(); }};
    bool _lowQualityAlertShown = false;
    /// This screen has asked for the end of the call.
    bool _isEnding = false;
    bool _hasExited = false;
};

} // namespace Pevra
