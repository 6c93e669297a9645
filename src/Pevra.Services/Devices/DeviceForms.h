#pragma once

#include "Pevra.Models/PevraDevice.h"
#include "Pevra.Services/RequestParam.h"

namespace Pevra {

/// The fields that save the name and settings of a doorbell or camera.
/// Throws for a hard-wired doorbell that lacks three whole zones, since the cloud takes all of them or none.
RequestParams SettingsForm(const PevraDevice& device);

/// The fields that save where a device is; `noun` is the cloud's word for it, "porchlet" or "chime".
RequestParams LocationForm(const QString& noun, const QString& address, double longitude, double latitude);

} // namespace Pevra
