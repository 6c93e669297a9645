#pragma once

#include "Pevra.Linphone/ILinphoneService.h"

namespace Pevra {

/// The microphone or the speaker of one session's call, as the user last set it. Both start shut: nothing is heard
/// or sent before the owner answers.
class MuteSwitch
{
public:
    using Operation = void (ILinphoneService::*)();

    MuteSwitch(Operation mute, Operation enable) : _mute(mute), _enable(enable) {}

    bool IsMuted() const { return _isMuted; }

    /// Tells the component first, unless there is none to tell, so that a component that fails leaves the switch as
    /// it was.
    void Set(bool isMuted, ILinphoneService* component)
    {
        if (component)
            std::invoke(isMuted ? _mute : _enable, component);
        _isMuted = isMuted;
    }

private:
    const Operation _mute;
    const Operation _enable;
    bool _isMuted = true;
};

} // namespace Pevra
