#pragma once

#include "Pevra.Contracts/VideoSink.h"
#include "Pevra.Linphone/ILinphoneService.h"
#include "Pevra.Toolkit/Kernel.h"

#include <QPointer>

namespace Pevra::Testing {

/// A live-call component without a network, which holds one call. The test plays the far end.
class ScriptedLinphone : public ILinphoneService, public Owner
{
public:
    /// For a container's overrides.
    Kernel::Module Binding();

    /// Whether the far end takes each call by itself, a turn after it was placed.
    bool AnswersAtOnce = true;
    /// How many of the next calls cannot be placed.
    int Unplaceable = 0;
    float Quality = 4.5F;
    std::optional<LinphoneBandwidth> Bandwidth;
    /// What the machine and the far end offer the call's sound: Carried for a device that carries what is turned on.
    SoundPath Microphone = SoundPath::Carried;
    SoundPath Speaker = SoundPath::Carried;
    bool HasVideo = true;

    void Report(LinphoneCallCode code, const QString& message = {});
    /// Reports the end of the call, if there is one, and its release.
    void Finish(LinphoneCallCode code = LinphoneCallCode::End, const QString& message = "Call ended");

    QStringList StartedWith;
    std::vector<LinphoneCallRequest> Dialled;
    int Resets = 0;
    int Preparations = 0;
    bool IsAccepted = false;
    bool IsMicOn = false;
    bool IsSpeakerOn = false;
    QPointer<VideoSink> MediaElement;

    bool IsInitialized() const override { return !StartedWith.isEmpty(); }
    void Start(const QString& rootCa, const QString& config, const QString& factory) override;
    void Reset() override;
    void Iterate() override {}
    void Prepare() override { ++Preparations; }
    Task<bool> ConnectMultiple(std::shared_ptr<ISipSession> session, LinphoneCallRequest request) override;
    Task<bool> Connect(std::shared_ptr<ISipSession> session, LinphoneCallRequest request) override;
    void Accept() override { IsAccepted = true; }
    void AutoAccept() override { IsAccepted = true; }
    int AcceptCall(const QString& remoteAddress) override;
    Task<int> Pause(QString remoteAddress) override { return _change(remoteAddress, LinphoneCallCode::Pausing); }
    Task<int> Resume(QString remoteAddress) override { return _change(remoteAddress, LinphoneCallCode::Resuming); }
    Task<> Hangup() override;
    Task<int> HangupCall(QString remoteAddress, QString switchTo) override;
    void SetVideoPlayback(VideoSink* mediaElement) override { MediaElement = mediaElement; }
    void MuteMic() override { _turn(IsMicOn, false); }
    void EnableMic() override { _turn(IsMicOn, true); }
    void MuteAudio() override { _turn(IsSpeakerOn, false); }
    void EnableAudio() override { _turn(IsSpeakerOn, true); }
    /// Tells the session what the media does now.
    void TellMedia();
    float GetCurrentQuality() const override { return IsInCall() ? Quality : NoQuality; }
    float GetAverageQuality() const override { return Quality; }
    std::optional<LinphoneBandwidth> GetCallStats() const override { return Bandwidth; }
    bool IsInCall() const override { return _isInCall; }
    std::shared_ptr<ISipSession> CurrentSession() const override { return _isInCall ? _session.lock() : nullptr; }
    void Cleanup() override { MediaElement = nullptr; }

private:
    bool _isCalling(const QString& address) const { return _isInCall && Dialled.back().To == address; }
    Task<> _progress();
    Task<int> _change(QString remoteAddress, LinphoneCallCode code);
    void _turn(bool& control, bool isOn);

    std::weak_ptr<ISipSession> _session;
    bool _isInCall = false;
    bool _isConnected = false;
};

} // namespace Pevra::Testing
