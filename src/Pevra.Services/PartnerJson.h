#pragma once

#include "Pevra.Models/PevraPlusPartner.h"
#include "Pevra.Toolkit/Json.h"

namespace Pevra {

/// A partner service with the addresses that are meant for a desktop. A number that does not read as one is thrown.
PevraPlusPartner ReadPartner(const Json& json);

} // namespace Pevra
