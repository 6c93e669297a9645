/*
 * None comes first, so a value-initialized state is None.
 */
#pragma once

namespace Pevra {

enum class SipSessionState { None, Connecting, Reconnecting, Connected, Terminated, Error, Paused, Resuming };

} // namespace Pevra
