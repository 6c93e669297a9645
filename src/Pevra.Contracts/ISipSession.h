#pragma once

#include "CallMedia.h"
#include "SipSessionState.h"

#include "Pevra.Models/Ding.h"
#include "Pevra.Toolkit/Task.h"

#include <QObject>

namespace Pevra {

class VideoSink;

/// The live call of one event.
class ISipSession : public QObject
{
    Q_OBJECT

public:
    /// Ends a call that the call screen has given up on.
    virtual Task<> BackgroundTimeout(QString sipTo, quint64 dingId) = 0;
    virtual Task<> Hangup() = 0;
    virtual Task<> Accept() = 0;
    virtual Task<> AcceptCall(Ding ding) = 0;
    /// Connects before the user answers, so that the video shows first.
    virtual Task<> AutoAccept() = 0;
    virtual Task<> Decline() = 0;
    virtual Task<> DeclineCall(QString sipTo, quint64 dingId) = 0;
    virtual SipSessionState State() const = 0;
    virtual void SetState(SipSessionState value) = 0;
    /// Shows the call's video in the sink.
    virtual Task<> SetVideoPlayback(VideoSink* mediaElement) = 0;

    /// What the call's media does now, which the mute operations ask for but do not decide.
    virtual CallMedia Media() const = 0;
    virtual bool IsMicMuted() const = 0;
    virtual bool IsSpeakerMuted() const = 0;
    virtual Task<> ToggleMicMute() = 0;
    virtual Task<> ToggleSpeakerMute() = 0;
    virtual Task<> MuteMic() = 0;
    virtual Task<> MuteSpeaker() = 0;
    /// The four Force operations act whatever the mute flags say.
    virtual Task<> ForceMuteMic() = 0;
    virtual Task<> ForceMuteSpeaker() = 0;
    virtual Task<> ForceEnableMic() = 0;
    virtual Task<> ForceEnableSpeaker() = 0;

    /// The state is none of None, Terminated and Error.
    virtual bool IsActive() const = 0;
    virtual bool IsAccepted() const = 0;
    virtual bool IsAutoAccepted() const = 0;
    /// There is no other session.
    virtual bool IsLonelySession() const = 0;
    virtual void SetIsLonelySession(bool value) = 0;
    virtual quint64 DingId() const = 0;
    virtual void SetDingId(quint64 value) = 0;
    /// The live-call component has been released.
    virtual bool AllSipSessionsCleared() const = 0;
    virtual void SetAllSipSessionsCleared(bool value) = 0;

    /// Ends the call; the last session also releases the live-call component.
    virtual Task<> CleanUp() = 0;
    /// The last thing that is asked of a session.
    virtual Task<> Destroy() = 0;

Q_SIGNALS:
    /// Raised once, when the call has ended.
    void OnDisconnected(Pevra::ISipSession* session);
    void MediaChanged();
};

} // namespace Pevra
