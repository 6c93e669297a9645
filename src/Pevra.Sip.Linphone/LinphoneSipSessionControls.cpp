// What the user and the call screen can do to a session's call.

#include "LinphoneSipSession.h"

#include "Pevra.Contracts/VideoSink.h"
#include "Pevra.Toolkit/Spawn.h"

namespace Pevra {

Task<> LinphoneSipSession::Accept()
{
    if (std::exchange(_isAccepted, true))
        co_return;
    try {
        _statistics.Answered();
        if (!_isSuperseded())
            _linphoneService->Accept();
    } catch (const std::exception& error) {
        _log.Error(error, "Exception on Accept");
    }
}

Task<> LinphoneSipSession::AcceptCall(Ding ding)
{
    if (_isAccepted || _isSuperseded())
        co_return;
    try {
        if (_linphoneService->AcceptCall(_dialledAddress(ding.SipTo, ding.Id)) >= 0) {
            _isAccepted = true;
            _statistics.Answered();
        }
    } catch (const std::exception& error) {
        _log.Error(error, "Exception on Accept");
    }
}

Task<> LinphoneSipSession::AutoAccept()
{
    if (_isAccepted || _isAutoAccepted || _isSuperseded())
        co_return;
    try {
        _linphoneService->AutoAccept();
        _isAutoAccepted = true;
    } catch (const std::exception& error) {
        _log.Error(error, "Exception on Auto Accept");
    }
}

Task<> LinphoneSipSession::Decline()
{
    if (IsActive() && !std::exchange(_isDeclined, true))
        co_await _endEveryCall("declined", "Exception on Decline");
}

Task<> LinphoneSipSession::Hangup()
{
    if (!std::exchange(_isHungUp, true))
        co_await _endEveryCall("local", "Exception on Hangup");
}

Task<> LinphoneSipSession::DeclineCall(QString sipTo, quint64 dingId)
{
    if (std::exchange(_isDeclined, true))
        co_return;
    _callBeingEnded = dingId;
    co_await _endCall(sipTo, dingId, {}, "declined", "Exception on Decline");
}

Task<bool> LinphoneSipSession::HangupCall(Ding ding, QString switchTo)
{
    if (std::exchange(_isHungUp, true))
        co_return false;
    _callBeingEnded = ding.Id;
    co_return co_await _endCall(ding.SipTo, ding.Id, switchTo, "local", "Exception on Hangup");
}

Task<> LinphoneSipSession::BackgroundTimeout(QString sipTo, quint64 dingId)
{
    if (!std::exchange(_isHungUp, true))
        co_await _endCall(sipTo, dingId, {}, "background_timeout", "Exception on Timeout Hangup");
}

Task<> LinphoneSipSession::_endEveryCall(QString reason, QString failureText)
{
    try {
        _statistics.EndedBy(reason);
        if (!_isSuperseded())
            co_await _linphoneService->Hangup();
        co_await _dingService->Hangup(_ding.Id);
    } catch (const std::exception& error) {
        _log.Error(error, failureText);
    }
}

Task<bool> LinphoneSipSession::_endCall(QString sipTo, quint64 dingId, QString switchTo, QString reason,
                                        QString failureText)
{
    bool hasEnded = false;
    try {
        _statistics.EndedBy(reason);
        if (!_isSuperseded())
            hasEnded = co_await _linphoneService->HangupCall(_dialledAddress(sipTo, dingId), switchTo) >= 0;
        co_await _dingService->Hangup(dingId);
    } catch (const std::exception& error) {
        _log.Error(error, failureText);
    }
    co_return hasEnded;
}

Task<bool> LinphoneSipSession::_hold(Ding ding, Task<int> (ILinphoneService::*operation)(QString))
{
    try {
        co_return !_isSuperseded() &&
            co_await std::invoke(operation, _linphoneService, _dialledAddress(ding.SipTo, ding.Id)) >= 0;
    } catch (const std::exception& error) {
        _log.Info(error, "Linphone Service Exception");
        co_return false;
    }
}

QString LinphoneSipSession::_dialledAddress(const QString& sipTo, quint64 dingId) const
{
    return dingId == _ding.Id ? _ding.SipTo : sipTo;
}

double LinphoneSipSession::GetCurrentCallQuality() const
{
    try {
        return _linphoneService->GetCurrentQuality();
    } catch (const std::exception& error) {
        _log.Error(error, "Exception on Getting current call quality");
        return 0;
    }
}

Task<> LinphoneSipSession::SetVideoPlayback(VideoSink* mediaElement)
{
    _mediaElement = mediaElement;
    if (!_isSuperseded())
        _linphoneService->SetVideoPlayback(mediaElement);
    co_return;
}

Task<> LinphoneSipSession::MuteMic()
{
    if (!_mic.IsMuted())
        co_await _switch(&_mic, true);
}

Task<> LinphoneSipSession::MuteSpeaker()
{
    if (!_speaker.IsMuted())
        co_await _switch(&_speaker, true);
}

Task<> LinphoneSipSession::_switch(MuteSwitch* control, bool isMuted)
{
    control->Set(isMuted, _isSuperseded() ? nullptr : _linphoneService.get());
    co_return;
}

Task<> LinphoneSipSession::CleanUp()
{
    const bool mayUseComponent = !_isSuperseded();
    if (mayUseComponent && _state == SipSessionState::Connected)
        Spawn(_linphoneService->Hangup());
    if (!_isLonelySession || std::exchange(_allSipSessionsCleared, true))
        co_return;

    disconnect(_linphoneService.get(), nullptr, this, nullptr);
    _hasCall = false;
    if (!mayUseComponent)
        co_return;
    if (_mediaElement)
        _linphoneService->Cleanup();
    _linphoneService->Reset();
}

Task<> LinphoneSipSession::Destroy()
{
    // The session holds nothing that its last reference does not release.
    co_return;
}

} // namespace Pevra
