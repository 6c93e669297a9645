#pragma once

#include "Device.h"
#include "sandbox/Http/Request.h"

namespace Pevra::Sandbox {

/// The settings with which a device of this kind leaves the factory.
Json FactorySettings(const Device& device);

/// The device after the request's update: of its place, or else of its name and all its settings.
/// Refuses a missing or malformed field.
Device Updated(Device device, const Request& request);

/// A field that says "true" or "1", "false" or "0"; refuses anything else.
bool RequireFlag(const Request& request, const QString& name);

} // namespace Pevra::Sandbox
