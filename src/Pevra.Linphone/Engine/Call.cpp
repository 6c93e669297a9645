/*
 * Follows one outgoing call from its invitation to its release. The library's callback reports the
 * changes of state, while Watch, which the engine has to call on each pump, does what no callback
 * prompts: it restores the sound route, describes the media, measures, and ends a call that is not
 * answered or loses its media. _connectedAt divides the two phases, the wait for an answer and the
 * watch over the media. Both paths end in _release, and once _isReleased is set neither reports
 * anything more.
 */
#include "Call.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Pevra {

namespace {

using namespace std::chrono_literals;

// The engine pumps every 2 or 50 ms, far more often than figures are needed. With this value
// MediaTimeout comes to 4.5 s.
constexpr auto MeasureInterval = 250ms;
/// Five seconds, less the time that it may take to notice the last packet and then its absence.
constexpr auto MediaTimeout = 5s - 2 * MeasureInterval;
// For this long after the answer the engine keeps to its 2 ms pump before it falls back to 50 ms.
constexpr auto SetUpTail = 300ms;
/// The library averages bandwidth over seconds; a direction that is still at zero after this long carries nothing.
constexpr auto BandwidthSettleTime = 3s;
/// A device that has sent no sound at all for this long after the answer sends none. One that falls silent later may
/// only be sparing packets while nothing is heard.
constexpr auto SoundSettleTime = 3s;

struct StreamFigures
{
    float In = 0;
    float Out = 0;
    std::uint64_t PacketsReceived = 0;
};

StreamFigures FiguresOf(LinphoneCall* call, LinphoneStreamType stream)
{
    const auto stats = Own(linphone_call_get_stats(call, stream), linphone_call_stats_unref);
    // A stream without statistics counts as one that carries nothing.
    if (!stats)
        return {};
    return {linphone_call_stats_get_download_bandwidth(stats.get()),
            linphone_call_stats_get_upload_bandwidth(stats.get()),
            linphone_call_stats_get_rtp_stats(stats.get())->packet_recv};
}

// The states in which _describeMedia looks at the call's parameters. Early media is among them, so
// media can be described before the answer.
bool HasMedia(LinphoneCallState state)
{
    switch (state) {
    case LinphoneCallStateOutgoingEarlyMedia:
    case LinphoneCallStateConnected:
    case LinphoneCallStateStreamsRunning:
    case LinphoneCallStatePausing:
    case LinphoneCallStatePaused:
    case LinphoneCallStateResuming:
    case LinphoneCallStatePausedByRemote:
    case LinphoneCallStateUpdating:
    case LinphoneCallStateUpdatedByRemote:
        return true;
    default:
        return false;
    }
}

// Directions are seen from this side: the microphone needs Sends, the speaker and the picture need
// Receives.
bool Sends(LinphoneMediaDirection direction)
{
    return direction == LinphoneMediaDirectionSendRecv || direction == LinphoneMediaDirectionSendOnly;
}

bool Receives(LinphoneMediaDirection direction)
{
    return direction == LinphoneMediaDirectionSendRecv || direction == LinphoneMediaDirectionRecvOnly;
}

// On hold, packets may rightly stop, so Watch does not let the media time out. Resuming is not
// included: from there the time-out runs again.
bool IsOnHold(LinphoneCallState state)
{
    return state == LinphoneCallStatePausing || state == LinphoneCallStatePaused ||
           state == LinphoneCallStatePausedByRemote;
}

} // namespace

Call::Call(CallId id, Handle<LinphoneCall> call, std::chrono::seconds timeout, const SoundGate& sound,
           ICallEngineListener& listener)
    : _id(id), _call(std::move(call)),
      _callbacks(linphone_factory_create_call_cbs(linphone_factory_get()), linphone_call_cbs_unref), _sound(sound),
      _listener(listener), _answerDeadline(Time::now() + timeout)
{
    // The callback finds its object through the user data, so this comes before the callbacks are
    // added. The library keeps the bare address, so a Call must stay where it was built, as it
    // does in the engine's map.
    linphone_call_set_user_data(Get(), this);
    linphone_call_cbs_set_state_changed(
        _callbacks.get(), [](LinphoneCall* call, LinphoneCallState state, const char* message) {
            static_cast<Call*>(linphone_call_get_user_data(call))->_onStateChanged(state, message ? message : "");
        });
    linphone_call_add_callbacks(Get(), _callbacks.get());
}

Call::~Call()
{
    // A call that is still live reports its end from here, so the listener must outlive it. The
    // callbacks go afterwards, because the library may hold on to the call for longer than this
    // object exists.
    Hangup();
    linphone_call_remove_callbacks(Get(), _callbacks.get());
}

bool Call::IsBeingSetUp() const
{
    return !_connectedAt || Time::now() < *_connectedAt + SetUpTail;
}

void Call::TurnMicrophone(bool isOn)
{
    // The wish is kept even if no stream exists yet; a later Watch applies it once there is a
    // device to replace.
    _isMicrophoneOn = isOn;
    _routeSound();
}

void Call::TurnSpeaker(bool isOn)
{
    _isSpeakerOn = isOn;
    _routeSound();
}

void Call::_routeSound()
{
    // The library makes new streams, with the core's devices and unmuted, when it places the call again unencrypted
    // after a refusal and when the media change; a stream without a device has not started yet.
    const auto route = [this](const LinphoneAudioDevice* current, bool isOn, auto move) {
        // Comparing the ids leaves a stream alone when it is already in place, which matters as
        // this runs on each Watch.
        LinphoneAudioDevice* wanted = isOn ? _sound.Open() : _sound.Closed();
        if (current && std::strcmp(linphone_audio_device_get_id(current), linphone_audio_device_get_id(wanted)) != 0)
            move(Get(), wanted);
    };
    route(linphone_call_get_input_audio_device(Get()), _isMicrophoneOn, linphone_call_set_input_audio_device);
    route(linphone_call_get_output_audio_device(Get()), _isSpeakerOn, linphone_call_set_output_audio_device);
    // The library's own mute as well, as a second guard.
    if (linphone_call_get_microphone_muted(Get()) == _isMicrophoneOn)
        linphone_call_set_microphone_muted(Get(), !_isMicrophoneOn);
    // Muted and on being equal means that they contradict each other, and only then is the library
    // called.
    if (linphone_call_get_speaker_muted(Get()) == _isSpeakerOn)
        linphone_call_set_speaker_muted(Get(), !_isSpeakerOn);
}

void Call::Watch()
{
    if (_isReleased)
        return;
    _routeSound();
    const auto state = linphone_call_get_state(Get());
    _describeMedia(state);
    // The engine watches before it iterates the core, so OutgoingInit goes out ahead of the states
    // which that iteration brings.
    if (!std::exchange(_isAnnounced, true)) {
        _listener.OnCallState(_id, LinphoneCallCode::OutgoingInit, "Starting outgoing call");
        // An invitation can fail while it is being placed, before anyone listens.
        if (state == LinphoneCallStateError || state == LinphoneCallStateEnd || state == LinphoneCallStateReleased)
            return _release(LinphoneCallCode::Error, "Call failed");
    }

    const auto now = Time::now();
    // Until the answer only the deadline counts, which has run since construction; nothing is
    // measured yet.
    if (!_connectedAt) {
        if (now >= _answerDeadline)
            _terminate(LinphoneCallCode::Error, "Request timeout");
        return;
    }
    if (now < _measuredAt + MeasureInterval)
        return;
    // Measuring comes first, so that packets received since the last round renew _mediaSeenAt
    // before the time-out is judged.
    _measure();
    // Renewing the time throughout a hold gives the peer nearly the full time-out again after
    // resuming.
    if (IsOnHold(state))
        _mediaSeenAt = now;
    else if (now >= _mediaSeenAt + MediaTimeout)
        _terminate(LinphoneCallCode::End, "Media lost");
}

void Call::_onStateChanged(LinphoneCallState state, const std::string& message)
{
    // What the library still reports after the release, such as its own End, is dropped here, so
    // the listener hears of one end only.
    if (_isReleased)
        return;
    switch (state) {
    case LinphoneCallStateConnected:
        // The media time-out starts with the answer, so a peer that never sends a packet is given
        // up as well.
        _connectedAt = _mediaSeenAt = Time::now();
        return _listener.OnCallState(_id, LinphoneCallCode::Connected, message);
    case LinphoneCallStatePausing:
        return _listener.OnCallState(_id, LinphoneCallCode::Pausing, message);
    case LinphoneCallStateResuming:
        return _listener.OnCallState(_id, LinphoneCallCode::Resuming, message);
    case LinphoneCallStateError:
        // The library has ended the call by itself, so there is nothing to terminate.
        return _release(LinphoneCallCode::Error, message);
    case LinphoneCallStateEnd:
    case LinphoneCallStateReleased:
        return _release(LinphoneCallCode::End, message);
    default:
        return;
    }
}

void Call::_measure()
{
    // Watch calls this only after the answer, which the use of _connectedAt below relies on.
    _measuredAt = Time::now();
    const auto audio = FiguresOf(Get(), LinphoneStreamTypeAudio);
    const auto video = FiguresOf(Get(), LinphoneStreamTypeVideo);
    // Once set, this stays set: a later silence does not take the speaker away.
    _hasHeardSound |= audio.PacketsReceived > 0;
    const auto packets = audio.PacketsReceived + video.PacketsReceived;
    // Any change of the total is a sign of life, even a fall. Sound and picture are added up, so
    // either one keeps the call alive.
    if (std::exchange(_packetsReceived, packets) != packets)
        _mediaSeenAt = _measuredAt;

    CallMetrics metrics{linphone_call_get_current_quality(Get()), linphone_call_get_average_quality(Get())};
    // The library has no average before the first reports have been exchanged.
    if (metrics.AverageQuality < 0)
        metrics.AverageQuality = metrics.CurrentQuality;
    // Bandwidth is left out while one of the four is still zero, until 3 s after the answer. From
    // then on a zero is reported as it is, so a call without video shows its figures after 3 s.
    if (std::min({audio.In, audio.Out, video.In, video.Out}) > 0 || _measuredAt >= *_connectedAt + BandwidthSettleTime)
        metrics.Bandwidth = {audio.In, audio.Out, video.In, video.Out};
    _listener.OnMetrics(_id, metrics);
}

void Call::_describeMedia(LinphoneCallState state)
{
    CallMedia media;
    media.IsConnected = _connectedAt.has_value();
    // Without parameters, only IsConnected is filled in and the rest keeps its defaults.
    const auto* parameters = HasMedia(state) ? linphone_call_get_current_params(Get()) : nullptr;
    if (parameters) {
        const bool hasAudio = linphone_call_params_audio_enabled(parameters);
        const auto audio = linphone_call_params_get_audio_direction(parameters);
        media.HasVideo = linphone_call_params_video_enabled(parameters) &&
                         Receives(linphone_call_params_get_video_direction(parameters));
        media.Microphone = hasAudio && Sends(audio) ? _sound.Microphone(_isMicrophoneOn) : SoundPath::NotOffered;
        // With no audio packet 3 s after the answer the speaker is no longer offered. A first
        // packet after that sets _hasHeardSound, and the next Watch offers it again.
        const bool sendsNoSound = !_hasHeardSound && _connectedAt && Time::now() >= *_connectedAt + SoundSettleTime;
        media.Speaker =
            hasAudio && Receives(audio) && !sendsNoSound ? _sound.Speaker(_isSpeakerOn) : SoundPath::NotOffered;
    }
    // Watch comes here on each pump, so the comparison keeps the listener from being told the same
    // again and again.
    if (std::exchange(_media, media) != media)
        _listener.OnMedia(_id, media);
}

void Call::_terminate(LinphoneCallCode code, const std::string& message)
{
    // The flag is set before the library is told, because terminating can call _onStateChanged at
    // once, and the library's code and message would then replace the ones given here. It also
    // makes a second hang-up do nothing.
    if (std::exchange(_isReleased, true))
        return;
    linphone_call_terminate(Get());
    _release(code, message);
}

void Call::_release(LinphoneCallCode code, const std::string& message)
{
    // The library's own Released comes up to a minute after the end, or never.
    _isReleased = true;
    // The callers have checked _isReleased, so this pair is sent once, the reason first. The
    // engine drops the call only after its pass, so the object still exists when this returns to a
    // callback.
    _listener.OnCallState(_id, code, message);
    _listener.OnCallState(_id, LinphoneCallCode::Released, "Call released");
}

} // namespace Pevra
