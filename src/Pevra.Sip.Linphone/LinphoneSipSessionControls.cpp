// What the user and the call screen can do to a session's call.

#include "LinphoneSipSession.h"

#include "Pevra.Contracts/VideoSink.h"
#include "Pevra.Toolkit/Logged.h"
#include "Pevra.Toolkit/Spawn.h"

namespace Pevra {

// The flag goes up before the answer is attempted, so a second call does nothing, even if the
// first one failed.
Task<> LinphoneSipSession::Accept()
{
    if (!std::exchange(_isAccepted, true))
        co_await Logged(*this, _log, "Exception on Accept", _answer());
}

// The answer counts in the statistics even when the session is superseded; only the component is
// then left alone, as accepting would act on the newer call.
Task<> LinphoneSipSession::_answer()
{
    _statistics.Answered();
    if (!_isSuperseded())
        _linphoneService->Accept();
    co_return;
}

// Unlike Accept, this only checks the flag and leaves setting it to _answer, which does so once
// the component has agreed.
Task<> LinphoneSipSession::AcceptCall(Ding ding)
{
    if (!_isAccepted && !_isSuperseded())
        co_await Logged(*this, _log, "Exception on Accept", _answer(std::move(ding)));
}

Task<> LinphoneSipSession::_answer(Ding ding)
{
    // A negative result means that the call was not accepted: the flag stays down, and AcceptCall
    // can be tried again.
    if (_linphoneService->AcceptCall(_dialledAddress(ding.SipTo, ding.Id)) >= 0) {
        _isAccepted = true;
        _statistics.Answered();
    }
    co_return;
}

Task<> LinphoneSipSession::AutoAccept()
{
    if (!_isAccepted && !_isAutoAccepted && !_isSuperseded())
        co_await Logged(*this, _log, "Exception on Auto Accept", _answerAutomatically());
}

Task<> LinphoneSipSession::_answerAutomatically()
{
    _linphoneService->AutoAccept();
    // Set after the component's call, so that an exception leaves automatic answering open to
    // another try. _isAccepted stays untouched, which lets a later Accept still go through.
    _isAutoAccepted = true;
    co_return;
}

Task<> LinphoneSipSession::Decline()
{
    // The order matters: asking IsActive first keeps a call on an inactive session from using up
    // the one decline.
    if (IsActive() && !std::exchange(_isDeclined, true))
        co_await Logged(*this, _log, "Exception on Decline", _endEveryCall("declined"));
}

Task<> LinphoneSipSession::Hangup()
{
    if (!std::exchange(_isHungUp, true))
        co_await Logged(*this, _log, "Exception on Hangup", _endEveryCall("local"));
}

Task<> LinphoneSipSession::DeclineCall(QString sipTo, quint64 dingId)
{
    // The flag is shared with Decline, so whichever of the two comes first is the only one to act.
    if (std::exchange(_isDeclined, true))
        co_return;
    // Noted before the first suspension, so that it is already in place while the component ends
    // the call.
    _callBeingEnded = dingId;
    co_await _endCall(sipTo, dingId, {}, "declined", "Exception on Decline");
}

Task<bool> LinphoneSipSession::HangupCall(Ding ding, QString switchTo)
{
    // False here means only that a hang-up was already asked for, through this method, Hangup or
    // BackgroundTimeout; it says nothing of how that one went.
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

// A superseded session skips the component, whose Hangup would hit the newer call, but still tells
// the cloud about its own event. An exception from the component skips the cloud and is logged by
// the caller.
Task<> LinphoneSipSession::_endEveryCall(QString reason)
{
    _statistics.EndedBy(reason);
    if (!_isSuperseded())
        co_await _linphoneService->Hangup();
    co_await _dingService->Hangup(_ding.Id);
}

Task<bool> LinphoneSipSession::_endCall(QString sipTo, quint64 dingId, QString switchTo, QString reason,
                                        QString failureText)
{
    // What the component answered stands even when the cloud's hang-up fails; a failure of its own skips the cloud.
    const auto hasEnded =
        co_await Logged(*this, _log, failureText,
                        _hangUpCall(std::move(sipTo), dingId, std::move(switchTo), std::move(reason)), std::nullopt);
    // This tests whether there is an answer, not whether it is true. If the component returns -1,
    // hasEnded holds false: the cloud is told and the result is false. If it throws, hasEnded is
    // empty: the cloud is not told, and the result is again false.
    if (hasEnded)
        co_await Logged(*this, _log, failureText, _tellCloudOfHangup(dingId));
    co_return hasEnded.value_or(false);
}

Task<std::optional<bool>> LinphoneSipSession::_hangUpCall(QString sipTo, quint64 dingId, QString switchTo,
                                                          QString reason)
{
    _statistics.EndedBy(reason);
    if (_isSuperseded())
        co_return false;
    co_return co_await _linphoneService->HangupCall(_dialledAddress(sipTo, dingId), switchTo) >= 0;
}

Task<> LinphoneSipSession::_tellCloudOfHangup(quint64 dingId)
{
    co_await _dingService->Hangup(dingId);
}

Task<bool> LinphoneSipSession::_hold(Ding ding, Task<int> (ILinphoneService::*operation)(QString))
{
    return Logged(*this, _log, "Linphone Service Exception", _holdCall(std::move(ding), operation), false,
                  FailureLevel::Info);
}

Task<bool> LinphoneSipSession::_holdCall(Ding ding, Task<int> (ILinphoneService::*operation)(QString))
{
    // When superseded, the && stops before the component is asked, and the result is false, just
    // as for a negative answer or a logged exception.
    co_return !_isSuperseded() &&
        co_await std::invoke(operation, _linphoneService, _dialledAddress(ding.SipTo, ding.Id)) >= 0;
}

QString LinphoneSipSession::_dialledAddress(const QString& sipTo, quint64 dingId) const
{
    // If this session's event is 5, a caller passing 5 gets the address held in _ding, whatever
    // address it brought along; a caller passing 6 gets its own address back.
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
    // Remembered even when superseded or null, because CleanUp goes by whether an output was ever
    // handed over, not by whether there is one now.
    _mediaElement = mediaElement;
    if (!_isSuperseded())
        _linphoneService->SetVideoPlayback(mediaElement);
    co_return;
}

Task<> LinphoneSipSession::MuteMic()
{
    // An already muted microphone is not reported again; ForceMuteMic is the way to repeat the
    // command to the component.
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
    // With a null component only the remembered position changes, so a superseded session cannot
    // mute the newer call.
    control->Set(isMuted, _isSuperseded() ? nullptr : _linphoneService.get());
    co_return;
}

Task<> LinphoneSipSession::CleanUp()
{
    // Must be read before _hasCall is cleared below: after that, a component still busy with this
    // session's own call would look like one that has moved on, and its cleanup would be skipped.
    const bool mayUseComponent = !_isSuperseded();
    if (mayUseComponent && _state == SipSessionState::Connected)
        Spawn(_linphoneService->Hangup());
    // The exchange runs only for a lonely session, so one that is not lonely leaves the shared
    // cleanup unmarked. A lonely one gets past this line once, unless the flag is lowered again.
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
