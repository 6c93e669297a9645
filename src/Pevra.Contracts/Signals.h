#pragma once

namespace Pevra {

/// The names of the signals that pass between the application's processes.
namespace Signals {

/// The user dismissed an event from its toast.
inline constexpr auto DismissDing = "PevraDismissDing";

} // namespace Signals

} // namespace Pevra
