#pragma once

#include "Pevra.Contracts/CallMedia.h"

namespace Pevra {

/// The call states that the component reports. The numbers are the component's own, not the library's.
enum class LinphoneCallCode {
    OutgoingInit = 2,
    Connected = 6,
    Pausing = 8,
    Resuming = 10,
    Error = 12,
    End = 13,
    Released = 18,
};

/// One sample of a call's bandwidth, in kbit/s.
struct LinphoneBandwidth
{
    float AudioIn = 0;
    float AudioOut = 0;
    float VideoIn = 0;
    float VideoOut = 0;
};

/// What the machine offers one direction of a call's sound.
enum class SoundAvailability { Available, NoServer, NoDevice };

/// Quality runs from 0 (unusable) to 5 (perfect); this stands for a call without media, or no call.
constexpr float NoQuality = -1;

} // namespace Pevra
