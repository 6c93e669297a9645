#pragma once

#include "Event.h"

namespace Pevra::Sandbox {

/// Some weeks in the life of the demo household, oldest first and the latest a few minutes before `now`.
/// The events have no ids yet. Their devices and kinds are the same each time.
std::vector<Event> DemoHistory(const QDateTime& now);

} // namespace Pevra::Sandbox
