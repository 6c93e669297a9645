#pragma once

#include "Pevra.Contracts/VideoSink.h"
#include "sandbox/Doorbell/Doorbell.h"

#include <QProcess>

namespace Pevra::Testing {

/// Writes the sandbox's authority as the file of authorities for calls, for a component that is started without the
/// application, and gives its path.
QString TrustSandboxForCalls();

/// From now on, every event of this world leads to a real call. Gives its far end.
Sandbox::SipPhone& StartDoorbell(Sandbox::World& world, const Sandbox::SipPhoneOptions& options = {});

/// Below this, in dB of full scale, nothing is heard.
constexpr double SilenceDb = -60;

/// How loud the desktop's default speaker is over a time, in dB of full scale.
double SpeakerLevel(std::chrono::milliseconds length = std::chrono::milliseconds(500));

/// How many streams of this process the desktop's sound server has of a kind: "source-outputs" record, "sink-inputs"
/// play.
int OwnSoundStreams(const QString& kind);

/// The desktop's sound server, as a test takes it and its devices away and gives them back. What it gives back is what
/// the desktop started with: the sink "speaker", and the default source hearing the sink "microphone".
namespace SoundSystem {
/// Returns once no server answers.
void Stop();
/// Ends the server as a crash would, with no word to its clients, and returns once no server answers.
void Kill();
/// Stops the server for a while, as a machine under load or a debugger does, and lets it go on.
void Freeze(std::chrono::milliseconds length);
/// A new server, which lives on after the test, with the desktop's devices.
void Start();
void RemoveDevices();
void AddDevices();
/// Only the microphone, which leaves the server none but what its sinks play.
void RemoveMicrophone();
void AddMicrophone();
/// A headset's sink and microphone, made the defaults as a desktop does when one is plugged in; its microphone hears
/// the sink "microphone" too.
void PlugHeadset();
/// The headset is pulled out, and the desktop goes back to its own devices.
void UnplugHeadset();
/// Ends every stream of this process and keeps the devices, as a mixer does that is told to.
void EndOwnStreams();
} // namespace SoundSystem

/// A program that runs for as long as this object lives.
class Background : public QProcess
{
public:
    explicit Background(const QString& command) { startCommand(command); }

    ~Background() override
    {
        kill();
        waitForFinished();
    }
};

/// Waits until the sink has been given several different pictures.
[[nodiscard]] bool ShowsMovingPicture(VideoSink& sink);

} // namespace Pevra::Testing
