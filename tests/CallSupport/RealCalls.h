#pragma once

#include "Pevra.Contracts/VideoSink.h"
#include "sandbox/Doorbell/Doorbell.h"

namespace Pevra::Testing {

/// Writes the sandbox's authority as the file of authorities for calls, for a component that is started without the
/// application, and gives its path.
QString TrustSandboxForCalls();

/// From now on, every event of this world leads to a real call. Gives its far end.
Sandbox::SipPhone& StartDoorbell(Sandbox::World& world);

/// Waits until the sink has been given several different pictures.
[[nodiscard]] bool ShowsMovingPicture(VideoSink& sink);

} // namespace Pevra::Testing
