#pragma once

#include "Pevra.Models/DeviceMetadata.h"
#include "Pevra.Services/RequestParam.h"

namespace Pevra {

/// The "device[metadata][...]" fields of a sign-in or a push registration.
RequestParams ToDataTransferObject(const DeviceMetadata& metadata);

} // namespace Pevra
