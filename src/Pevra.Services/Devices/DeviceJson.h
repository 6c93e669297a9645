#pragma once

#include "Pevra.Models/LinkedPevraDevice.h"
#include "Pevra.Models/PevraDevice.h"
#include "Pevra.Toolkit/Json.h"

namespace Pevra {

/// A doorbell or camera of the device list. Throws when a member that the format requires is missing or malformed.
PevraDevice ReadPorchlet(const Json& json);
/// The same for a chime, whose kind stays as it was sent.
PevraDevice ReadChime(const Json& json);

/// An existing link between a chime and a doorbell or camera.
LinkedPevraDevice ReadLink(const Json& json);

} // namespace Pevra
