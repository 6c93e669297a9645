/*
 * Plays the part of a call component for one call at a time. ConnectMultiple records the request,
 * keeps the session weakly and starts _progress, which reports the first states a turn later. Call
 * states go out through Report, which is silent without a call, and the first Connected also sends
 * the media state. From then until Finish, turning a control sends it again.
 */
#include "ScriptedLinphone.h"

#include "Pevra.Toolkit/Deferred.h"
#include "Pevra.Toolkit/Spawn.h"

namespace Pevra::Testing {

Kernel::Module ScriptedLinphone::Binding()
{
    return [self = Shared(this)](Bindings& bindings) { bindings.BindInstance<ILinphoneService>(self); };
}

void ScriptedLinphone::Report(LinphoneCallCode code, const QString& message)
{
    if (!_isInCall)
        return;
    Q_EMIT CallStatusChanged({code, message, _session.lock().get()});
    if (code == LinphoneCallCode::Connected && !std::exchange(_isConnected, true))
        TellMedia();
}

void ScriptedLinphone::TellMedia()
{
    if (!_isInCall || !_isConnected)
        return;
    // Only a carrying device follows the control: Carried turned off becomes Off, and other values
    // pass unchanged.
    const auto path = [](SoundPath machine, bool isOn) {
        return machine == SoundPath::Carried && !isOn ? SoundPath::Off : machine;
    };
    Q_EMIT CallMediaChanged(_session.lock().get(),
                            {true, HasVideo, path(Microphone, IsMicOn), path(Speaker, IsSpeakerOn)});
}

void ScriptedLinphone::_turn(bool& control, bool isOn)
{
    control = isOn;
    TellMedia();
}

void ScriptedLinphone::Finish(LinphoneCallCode code, const QString& message)
{
    // The flag is cleared last, because Report drops what comes without a call. A second Finish
    // therefore sends nothing.
    Report(code, message);
    Report(LinphoneCallCode::Released, "Call released");
    _isInCall = false;
}

void ScriptedLinphone::Start(const QString& rootCa, const QString& config, const QString& factory)
{
    StartedWith << rootCa << config << factory;
}

void ScriptedLinphone::Reset()
{
    ++Resets;
    Finish();
    Cleanup();
}

Task<bool> ScriptedLinphone::ConnectMultiple(std::shared_ptr<ISipSession> session, LinphoneCallRequest request)
{
    // Failed attempts are recorded too. With Unplaceable at 2, two calls give false and the third
    // is placed.
    Dialled.push_back(request);
    if (Unplaceable > 0) {
        --Unplaceable;
        co_return false;
    }
    _session = session;
    _isInCall = true;
    _isConnected = IsAccepted = IsMicOn = IsSpeakerOn = false;
    // Not awaited, so the caller can have its result before the first state arrives.
    Spawn(_progress());
    co_return true;
}

Task<bool> ScriptedLinphone::Connect(std::shared_ptr<ISipSession> session, LinphoneCallRequest request)
{
    return ConnectMultiple(std::move(session), std::move(request));
}

int ScriptedLinphone::AcceptCall(const QString& remoteAddress)
{
    // A wrong address gives -1 and leaves an earlier acceptance in place.
    IsAccepted |= _isCalling(remoteAddress);
    return _isCalling(remoteAddress) ? 0 : -1;
}

Task<> ScriptedLinphone::Hangup()
{
    Finish();
    co_return;
}

Task<int> ScriptedLinphone::HangupCall(QString remoteAddress, QString)
{
    if (!_isCalling(remoteAddress))
        co_return -1;
    Finish();
    co_return 0;
}

Task<> ScriptedLinphone::_progress()
{
    co_await NextTurn();
    Report(LinphoneCallCode::OutgoingInit);
    if (AnswersAtOnce)
        Report(LinphoneCallCode::Connected);
}

Task<int> ScriptedLinphone::_change(QString remoteAddress, LinphoneCallCode code)
{
    if (!_isCalling(remoteAddress))
        co_return -1;
    Report(code);
    co_return 0;
}

} // namespace Pevra::Testing
