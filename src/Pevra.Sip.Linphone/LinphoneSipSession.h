#pragma once

#include "CallStatistics.h"
#include "MuteSwitch.h"

#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Contracts/IDingService.h"
#include "Pevra.Contracts/IUserHardwareService.h"
#include "Pevra.Linphone/ILinphoneService.h"
#include "Pevra.Toolkit/Logger.h"

#include <QPointer>

namespace Pevra {

/// One event's call: dials its endpoints in turn, follows the call's state, carries out the controls and reports the
/// statistics. It keeps itself alive while the call lasts. Once its own call is over it leaves a newer one alone.
class LinphoneSipSession : public ISipSession, public Owner
{
public:
    /// How soon the loop notices that its call is gone, or was released unanswered and must go to the next endpoint.
    static constexpr Duration IterateLoopMs = 30ms;
    static constexpr auto ConnectingDoorbellJpg = "Pevra.Sip.Linphone.Connecting.Doorbell.jpg";
    static constexpr auto ConnectingPorchletJpg = "Pevra.Sip.Linphone.Connecting.Porchlet.jpg";

    LinphoneSipSession(std::shared_ptr<IConfigurationService> configurationService,
                       std::shared_ptr<ILinphoneService> linphoneService,
                       std::shared_ptr<IAppMetadataService> appMetadataService,
                       std::shared_ptr<IDingService> dingService,
                       std::shared_ptr<IUserHardwareService> userHardwareService);

    /// Whether a call was placed. A session connects once; a second try fails.
    Task<bool> Connect(Ding ding) { return _connect(std::move(ding), Mode::Single); }
    Task<bool> ConnectMultiple(Ding ding) { return _connect(std::move(ding), Mode::Multiple); }
    Task<bool> PauseCall(Ding ding) { return _hold(std::move(ding), &ILinphoneService::Pause); }
    Task<bool> ResumeCall(Ding ding) { return _hold(std::move(ding), &ILinphoneService::Resume); }
    Task<bool> HangupCall(Ding ding, QString switchTo);
    double GetCurrentCallQuality() const;

    Task<> BackgroundTimeout(QString sipTo, quint64 dingId) override;
    Task<> Hangup() override;
    Task<> Accept() override;
    Task<> AcceptCall(Ding ding) override;
    Task<> AutoAccept() override;
    Task<> Decline() override;
    Task<> DeclineCall(QString sipTo, quint64 dingId) override;
    Task<> SetVideoPlayback(VideoSink* mediaElement) override;

    CallMedia Media() const override { return _media; }
    bool IsMicMuted() const override { return _mic.IsMuted(); }
    bool IsSpeakerMuted() const override { return _speaker.IsMuted(); }
    Task<> ToggleMicMute() override { return _switch(&_mic, !_mic.IsMuted()); }
    Task<> ToggleSpeakerMute() override { return _switch(&_speaker, !_speaker.IsMuted()); }
    Task<> MuteMic() override;
    Task<> MuteSpeaker() override;
    Task<> ForceMuteMic() override { return _switch(&_mic, true); }
    Task<> ForceMuteSpeaker() override { return _switch(&_speaker, true); }
    Task<> ForceEnableMic() override { return _switch(&_mic, false); }
    Task<> ForceEnableSpeaker() override { return _switch(&_speaker, false); }

    SipSessionState State() const override { return _state; }
    void SetState(SipSessionState value) override { _state = value; }
    bool IsActive() const override;
    bool IsAccepted() const override { return _isAccepted; }
    bool IsAutoAccepted() const override { return _isAutoAccepted; }
    bool IsLonelySession() const override { return _isLonelySession; }
    void SetIsLonelySession(bool value) override { _isLonelySession = value; }
    quint64 DingId() const override { return _dingId; }
    void SetDingId(quint64 value) override { _dingId = value; }
    bool AllSipSessionsCleared() const override { return _allSipSessionsCleared; }
    void SetAllSipSessionsCleared(bool value) override { _allSipSessionsCleared = value; }

    Task<> CleanUp() override;
    Task<> Destroy() override;

private:
    enum class Mode { Single, Multiple };

    /// Where the session is in its one life: Unused, Placing, then Dialling and Unanswered in turn for each endpoint,
    /// Connected at most once, and Over. The component's reports are followed while the processing loop runs, from
    /// Dialling to Connected.
    enum class Phase {
        /// Not yet asked to connect.
        Unused,
        /// Connecting has begun and the loop has not started: the first call is being placed, or could not be.
        Placing,
        /// The loop runs; the call has not connected.
        Dialling,
        /// The call was released before it connected: the loop's next pass dials the next endpoint.
        Unanswered,
        /// The call has been connected, paused or resumed; no other endpoint is dialled any more.
        Connected,
        /// The loop has ended.
        Over,
    };

    // Connecting.
    Task<bool> _connect(Ding ding, Mode mode);
    Task<bool> _performConnection(Mode mode);
    Task<bool> _place(Mode mode, SipEndpoint endpoint);
    std::optional<SipEndpoint> _nextEndpoint() const;
    QString _rewrite(QString address) const;
    QString _sendImagePath() const;
    Task<> _restoreControls();

    // Following the call.
    bool _isFollowing() const
    {
        return _phase == Phase::Dialling || _phase == Phase::Unanswered || _phase == Phase::Connected;
    }
    Task<> _callActivityLoop(Mode mode);
    Task<> _pass();
    Task<> _close(Mode mode);
    Task<> _onCallStatusChanged(LinphoneCallStateChangedEventArgs args);
    Task<> _evaluate(LinphoneCallStateChangedEventArgs args);
    void _changeState(SipSessionState state);
    void _fail(const QString& error);
    void _fireDisconnected();
    Task<> _sendCallStatistics();
    Task<> _reportCallStatistics();

    // The controls.
    Task<> _answer();
    Task<> _answer(Ding ding);
    Task<> _answerAutomatically();
    Task<> _endEveryCall(QString reason);
    Task<bool> _endCall(QString sipTo, quint64 dingId, QString switchTo, QString reason, QString failureText);
    Task<std::optional<bool>> _hangUpCall(QString sipTo, quint64 dingId, QString switchTo, QString reason);
    Task<> _tellCloudOfHangup(quint64 dingId);
    Task<bool> _hold(Ding ding, Task<int> (ILinphoneService::*operation)(QString));
    Task<bool> _holdCall(Ding ding, Task<int> (ILinphoneService::*operation)(QString));
    Task<> _switch(MuteSwitch* control, bool isMuted);
    /// A caller's copy of this session's event does not know which address was dialled in the end.
    QString _dialledAddress(const QString& sipTo, quint64 dingId) const;
    /// This session's call is over and the component has gone on to another.
    bool _isSuperseded() const { return !_hasCall && _linphoneService->IsInCall(); }

    const Logger _log{"LinphoneSipSession"};
    const std::shared_ptr<IConfigurationService> _configurationService;
    const std::shared_ptr<ILinphoneService> _linphoneService;
    const std::shared_ptr<IAppMetadataService> _appMetadataService;
    const std::shared_ptr<IDingService> _dingService;
    const std::shared_ptr<IUserHardwareService> _userHardwareService;

    Ding _ding;
    quint64 _dingId = 0;
    /// What the contract shows of the call; its setter stores whatever it is given.
    SipSessionState _state = SipSessionState::None;
    /// What the session itself goes by, which nobody else sets.
    Phase _phase = Phase::Unused;
    CallStatistics _statistics;
    /// The index of the next endpoint.
    std::size_t _connectionAttempt = 0;
    /// The component holds a call of this session.
    bool _hasCall = false;
    bool _isDisconnectFired = false;
    bool _isLonelySession = true;
    bool _allSipSessionsCleared = false;

    // What the screen has asked of the call, which the call to a next endpoint is given again.
    /// Set once a video output was handed over, also a null one.
    std::optional<QPointer<VideoSink>> _mediaElement;
    MuteSwitch _mic{&ILinphoneService::MuteMic, &ILinphoneService::EnableMic};
    MuteSwitch _speaker{&ILinphoneService::MuteAudio, &ILinphoneService::EnableAudio};
    // Each control acts once. A declined call can still be hung up.
    bool _isAccepted = false;
    bool _isAutoAccepted = false;
    bool _isDeclined = false;
    bool _isHungUp = false;
    CallMedia _media;
    /// The event whose call this side is declining or hanging up.
    std::optional<quint64> _callBeingEnded;
};

} // namespace Pevra
