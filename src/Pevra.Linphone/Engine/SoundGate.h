#pragma once

#include "Handle.h"
#include "SoundServer.h"

#include <linphone/core.h>

namespace Pevra {

/// Two sound cards of our own, which every call uses in place of the machine's: one hears nothing and plays nowhere,
/// the other passes the sound server's default microphone and speaker through. A call moves between them without a
/// pause, and the server's devices are opened only while a call uses the second. So a call is silent until the user
/// turns its sound on, whatever the library does with its streams and its own mute flags; and whatever the server does,
/// a call never touches a device that has gone. It must outlive the core it is installed in.
class SoundGate
{
public:
    explicit SoundGate(ICallEngineListener& listener);
    ~SoundGate();

    /// Makes silence the device of every call that the core places from now on.
    void Install(LinphoneCore* core);

    LinphoneAudioDevice* Closed() const { return _closed.get(); }
    LinphoneAudioDevice* Open() const { return _open.get(); }

    /// What the machine does for a call's microphone or speaker that the user has turned on or off.
    SoundPath Microphone(bool isOn) const;
    SoundPath Speaker(bool isOn) const;

private:
    SoundServer _server;
    Handle<LinphoneAudioDevice> _closed{nullptr, linphone_audio_device_unref};
    Handle<LinphoneAudioDevice> _open{nullptr, linphone_audio_device_unref};
};

} // namespace Pevra
