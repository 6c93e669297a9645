#pragma once

#include "Handle.h"
#include "Pevra.Linphone/ICallEngine.h"
#include "SoundGate.h"

#include <linphone/core.h>

namespace Pevra {

/// One call of the library, held to the component's promises: it reports the component's codes, gives up on a peer
/// that does not answer or falls silent, and is released the moment that it ends, whatever the library still does.
class Call
{
public:
    Call(CallId id, Handle<LinphoneCall> call, std::chrono::seconds timeout, const SoundGate& sound,
         ICallEngineListener& listener);
    ~Call();

    LinphoneCall* Get() const { return _call.get(); }
    bool IsReleased() const { return _isReleased; }
    /// From the invitation until shortly after the media has begun: the time in which the user waits for a picture.
    bool IsBeingSetUp() const;

    /// To be called after each pass: takes the measurements and enforces the time-outs.
    void Watch();
    void Hangup() { _terminate(LinphoneCallCode::End, "Call terminated"); }

    /// Both start off: the call hears and plays nothing until the user turns them on.
    void TurnMicrophone(bool isOn);
    void TurnSpeaker(bool isOn);

private:
    using Time = std::chrono::steady_clock;

    void _onStateChanged(LinphoneCallState state, const std::string& message);
    void _measure();
    /// Tells what the media does now, when that has changed.
    void _describeMedia(LinphoneCallState state);
    /// Puts the sound where the user wants it, wherever the library has put it since.
    void _routeSound();
    void _terminate(LinphoneCallCode code, const std::string& message);
    void _release(LinphoneCallCode code, const std::string& message);

    const CallId _id;
    const Handle<LinphoneCall> _call;
    const Handle<LinphoneCallCbs> _callbacks;
    const SoundGate& _sound;
    ICallEngineListener& _listener;

    const Time::time_point _answerDeadline;
    std::optional<Time::time_point> _connectedAt;
    Time::time_point _measuredAt;
    Time::time_point _mediaSeenAt;
    std::uint64_t _packetsReceived = 0;
    bool _hasHeardSound = false;
    CallMedia _media;
    bool _isMicrophoneOn = false;
    bool _isSpeakerOn = false;
    bool _isAnnounced = false;
    bool _isReleased = false;
};

} // namespace Pevra
