#pragma once

#include "Geopoint.h"

#include "Pevra.Toolkit/Task.h"

#include <optional>

/// The machine's position as GeoClue tells it.
namespace Pevra::Geolocator {

/// Asks once. None when GeoClue does not run, denies access or finds no position in time; it never fails.
Task<std::optional<Geopoint>> GetPosition();

} // namespace Pevra::Geolocator
