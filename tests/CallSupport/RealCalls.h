#pragma once

#include "Pevra.Contracts/VideoSink.h"
#include "sandbox/Doorbell/Doorbell.h"

namespace Pevra::Testing {

/// Makes the application trust the sandbox's authority for calls, and gives the path of that certificate.
QString TrustSandboxForCalls();

/// From now on, every event of this world leads to a real call. Gives its far end.
Sandbox::SipPhone& StartDoorbell(Sandbox::World& world);

/// Waits until the sink has been given several different pictures.
[[nodiscard]] bool ShowsMovingPicture(VideoSink& sink);

} // namespace Pevra::Testing
