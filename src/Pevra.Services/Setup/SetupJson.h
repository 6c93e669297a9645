#pragma once

#include "Pevra.Models/SetupDescriptor.h"
#include "Pevra.Toolkit/Json.h"

namespace Pevra {

/// The cloud's record of a set-up. Its "metadata" must be an object, and its numbers must read as numbers.
SetupDescriptor ReadDescriptor(const Json& record);

} // namespace Pevra
