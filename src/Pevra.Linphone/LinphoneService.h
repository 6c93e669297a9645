/*
 * Declares a main-thread front to the call engine. Settings, calls and quality figures are touched
 * on the main thread alone and reach the engine's thread as copies, so they carry no lock. Plain
 * getters answer at once from the last reports, while operations that return a Task wait for the
 * engine. Start has to come first: until then Reset and Prepare do nothing and placing a call is
 * refused.
 */
#pragma once

#include "ICallEngine.h"
#include "ILinphoneService.h"

#include "Pevra.Contracts/IAppMetadataService.h"
#include "Pevra.Contracts/IConfigurationService.h"
#include "Pevra.Toolkit/Logger.h"

#include <QPointer>

#include <map>

namespace Pevra {

class EngineThread;
class VideoRenderer;

/// The live-call component over liblinphone. It posts work to the library's thread, and answers questions from what
/// that thread has reported.
class LinphoneService : public ILinphoneService, public Owner, private ICallEngineListener
{
public:
    LinphoneService(std::shared_ptr<IAppMetadataService> appMetadataService,
                    std::shared_ptr<IConfigurationService> configurationService);
    // Defined in the source file, where VideoRenderer and EngineThread are complete types, as
    // their unique_ptr members need for deletion.
    ~LinphoneService() override;

    // True as soon as Start has run; the engine itself is loaded later, on its own thread.
    bool IsInitialized() const override { return _isInitialized; }
    void Start(const QString& rootCaPath, const QString& configPath, const QString& factoryConfigPath) override;
    void Reset() override;
    void Iterate() override;
    void Prepare() override;

    Task<bool> ConnectMultiple(std::shared_ptr<ISipSession> session, LinphoneCallRequest request) override;
    Task<bool> Connect(std::shared_ptr<ISipSession> session, LinphoneCallRequest request) override;

    void Accept() override;
    void AutoAccept() override { Accept(); }
    int AcceptCall(const QString& remoteAddress) override;
    Task<int> Pause(QString remoteAddress) override;
    Task<int> Resume(QString remoteAddress) override;
    Task<> Hangup() override;
    Task<int> HangupCall(QString remoteAddress, QString switchTo) override;

    void SetVideoPlayback(VideoSink* mediaElement) override;
    void MuteMic() override { _mute(&ICallEngine::MuteMicrophone, true); }
    void EnableMic() override { _mute(&ICallEngine::MuteMicrophone, false); }
    void MuteAudio() override { _mute(&ICallEngine::MuteSpeaker, true); }
    void EnableAudio() override { _mute(&ICallEngine::MuteSpeaker, false); }

    float GetCurrentQuality() const override;
    float GetAverageQuality() const override { return _averageQuality; }
    std::optional<LinphoneBandwidth> GetCallStats() const override;

    bool IsInCall() const override { return !_calls.empty(); }
    std::shared_ptr<ISipSession> CurrentSession() const override;
    void Cleanup() override;

private:
    struct Call
    {
        QString RemoteAddress;
        // Weak, so a call does not keep its session alive; once that has gone, signals about the
        // call carry a null session.
        std::weak_ptr<ISipSession> Session;
        CallMetrics Metrics;
        bool IsAccepted = false;
    };

    // The engine calls these from its own threads, so they must not touch _calls directly: the
    // first three queue their work to the main thread.
    void OnCallState(CallId id, LinphoneCallCode code, const std::string& message) override;
    void OnMetrics(CallId id, const CallMetrics& metrics) override;
    void OnMedia(CallId id, const CallMedia& media) override;
    void OnPicture(const PictureView& picture) override;
    void OnLog(const std::string& line) override;

    Task<> _warmUp();
    void _readSettings();
    /// The next call starts a new engine with the settings.
    void _configure();
    /// Completes after whatever the question made the engine report; a failure answers false.
    Task<bool> _ask(std::function<bool(ICallEngine&)> question);
    Task<int> _askAbout(QString remoteAddress, bool (ICallEngine::*operation)(CallId));
    void _mute(void (ICallEngine::*operation)(CallId, bool), bool isMuted);
    void _report(CallId id, LinphoneCallCode code, const QString& message);
    void _routeVideo();
    void _onMainThread(std::function<void()> work);

    // Null without a call, so callers check IsInCall or the pointer first.
    const Call* _newestCall() const { return IsInCall() ? &_calls.rbegin()->second : nullptr; }
    std::optional<CallId> _find(const QString& remoteAddress) const;

    const Logger _log{"Linphone"};
    const std::shared_ptr<IAppMetadataService> _appMetadataService;
    const std::shared_ptr<IConfigurationService> _configurationService;

    // CodecFolder is left unset here; the engine's thread fills it in on its copy.
    CallEngineSettings _settings;
    bool _isInitialized = false;

    std::map<CallId, Call> _calls;
    // Raised before use, so the first call is 1. Reset leaves it alone, so a late report about an
    // old call cannot be taken for a new one.
    CallId _lastCallId = 0;
    // Kept outside Call, which is erased on Released, so that it can be read until the next call
    // is placed.
    float _averageQuality = NoQuality;
    // Becomes null by itself when the sink is destroyed, and video is then routed nowhere the next
    // time it is routed.
    QPointer<VideoSink> _mediaElement;

    const std::unique_ptr<VideoRenderer> _video;
    /// Last, so that it has stopped before anything that it reports to goes.
    const std::unique_ptr<EngineThread> _thread;
};

} // namespace Pevra
