#pragma once

#include "LinphoneTypes.h"

#include "Pevra.Contracts/ISipSession.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Pevra {

struct LinphoneCallRequest
{
    QString To;
    QString From;
    /// A JPEG that is sent in place of a camera's picture.
    QString PicturePath;
    int AudioJitterBufferMs = 0;
    int VideoJitterBufferMs = 0;
    /// How many seconds the far end has to answer; 0 means 10.
    int Timeout = 0;
};

struct LinphoneCallStateChangedEventArgs
{
    LinphoneCallCode Code{};
    QString Message;
    /// The session whose call this is about.
    const ISipSession* Session = nullptr;
};

/// The live-call component: SIP over TLS, sound and video. It belongs to the main thread and never blocks it.
///
/// A call starts with microphone and speaker muted. However it ends (hung up, refused, unanswered, or without media for
/// five seconds), it is reported as Error or End and at once as Released, and then no more.
/// Operations without an address act on the newest call; those that answer a number answer a negative one on failure.
class ILinphoneService : public QObject
{
    Q_OBJECT

public:
    virtual bool IsInitialized() const = 0;
    /// Any of the paths may be empty.
    virtual void Start(const QString& rootCaPath, const QString& configPath, const QString& factoryConfigPath) = 0;
    /// Ends every call and starts afresh, with the logging and echo settings read anew.
    virtual void Reset() = 0;
    /// Asks for one processing pass now.
    virtual void Iterate() = 0;
    /// Loads and starts the library, if need be, for a call that is about to be placed. Does nothing before Start.
    virtual void Prepare() = 0;

    /// Whether the call was placed. Nothing is reported about it before the answer.
    virtual Task<bool> ConnectMultiple(std::shared_ptr<ISipSession> session, LinphoneCallRequest request) = 0;
    /// The same, but refused while there is another call.
    virtual Task<bool> Connect(std::shared_ptr<ISipSession> session, LinphoneCallRequest request) = 0;

    /// A call's video is drawn once it has been accepted, in any of these ways.
    virtual void Accept() = 0;
    virtual void AutoAccept() = 0;
    virtual int AcceptCall(const QString& remoteAddress) = 0;

    virtual Task<int> Pause(QString remoteAddress) = 0;
    virtual Task<int> Resume(QString remoteAddress) = 0;
    /// Both have reported the end when they complete. `switchTo` names a paused call to resume, if any.
    virtual Task<> Hangup() = 0;
    virtual Task<int> HangupCall(QString remoteAddress, QString switchTo) = 0;

    virtual void SetVideoPlayback(VideoSink* mediaElement) = 0;
    virtual void MuteMic() = 0;
    virtual void EnableMic() = 0;
    virtual void MuteAudio() = 0;
    virtual void EnableAudio() = 0;

    virtual float GetCurrentQuality() const = 0;
    /// Can still be read after the call has ended, until the next one is placed.
    virtual float GetAverageQuality() const = 0;
    /// None until the media has flowed for long enough to be measured.
    virtual std::optional<LinphoneBandwidth> GetCallStats() const = 0;

    /// True from the placing of a call until its Released has been raised.
    virtual bool IsInCall() const = 0;
    virtual std::shared_ptr<ISipSession> CurrentSession() const = 0;
    /// Lets go of the video output and its last picture.
    virtual void Cleanup() = 0;

Q_SIGNALS:
    void CallStatusChanged(const Pevra::LinphoneCallStateChangedEventArgs& args);
    /// What the media of a session's call does has changed.
    void CallMediaChanged(const Pevra::ISipSession* session, const Pevra::CallMedia& media);
    void Exception(const QString& message);
};

} // namespace Pevra
