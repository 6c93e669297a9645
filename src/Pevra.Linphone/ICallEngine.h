#pragma once

#include "LinphoneTypes.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// The boundary between the component and the module that holds liblinphone. It uses the standard library alone.

namespace Pevra {

/// The component's name for one call; never used twice.
using CallId = int;

struct CallEngineSettings
{
    std::string RootCaPath;
    std::string ConfigPath;
    std::string FactoryConfigPath;
    std::string CodecFolder;
    std::string AppVersion;
    bool EnableLogs = false;
    bool CancelEcho = true;

    bool operator==(const CallEngineSettings&) const = default;
};

struct DialRequest
{
    std::string To;
    std::string From;
    std::string PicturePath;
    int AudioJitterBufferMs = 0;
    int VideoJitterBufferMs = 0;
    std::chrono::seconds Timeout{};
};

struct CallMetrics
{
    float CurrentQuality = NoQuality;
    float AverageQuality = NoQuality;
    /// Absent until the library has measured it.
    std::optional<LinphoneBandwidth> Bandwidth;
};

/// A decoded picture in opaque RGBA, valid during the call that hands it over.
struct PictureView
{
    int Width = 0;
    int Height = 0;
    const std::uint8_t* Pixels = nullptr;
    int Stride = 0;
};

/// Hears what an engine has to tell.
class ICallEngineListener
{
public:
    /// On the engine's thread. Every call ends with Error or End and then Released, which is the last word on it.
    virtual void OnCallState(CallId call, LinphoneCallCode code, const std::string& message) = 0;
    /// On the engine's thread.
    virtual void OnMetrics(CallId call, const CallMetrics& metrics) = 0;
    /// On the engine's thread, whenever it has changed.
    virtual void OnMedia(CallId call, const CallMedia& media) = 0;
    /// On a media thread.
    virtual void OnPicture(const PictureView& picture) = 0;
    /// On any thread.
    virtual void OnLog(const std::string& line) = 0;

protected:
    ~ICallEngineListener() = default;
};

/// One running instance of the SIP and media library, used from one thread only. Destroying it ends its calls.
class ICallEngine
{
public:
    virtual ~ICallEngine() = default;

    /// Places a call with microphone and speaker muted, or throws. Nothing is reported about it before this returns.
    virtual void Dial(CallId call, const DialRequest& request) = 0;
    virtual void MuteMicrophone(CallId call, bool isMuted) = 0;
    virtual void MuteSpeaker(CallId call, bool isMuted) = 0;
    virtual bool Pause(CallId call) = 0;
    virtual bool Resume(CallId call) = 0;
    /// Has reported the call's end when it returns.
    virtual bool Hangup(CallId call) = 0;
    /// Ends every call, as destroying the engine would.
    virtual void HangupAll() = 0;
    /// Whether any of its calls has not yet been released.
    virtual bool HasCalls() const = 0;

    /// One processing pass. Answers how soon the next is due, or nothing when the engine is idle.
    virtual std::optional<std::chrono::milliseconds> Pump() = 0;
};

/// The module's one export. It throws when the library cannot start; the caller owns the result.
extern "C" [[gnu::visibility("default")]] ICallEngine* PevraCreateCallEngine(const CallEngineSettings& settings,
                                                                             ICallEngineListener& listener);

} // namespace Pevra
