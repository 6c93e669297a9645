#pragma once

#include "Pevra.Contracts/IPevraDeviceService.h"

#include <functional>

namespace Pevra {

/// Sends a changed copy of the device, and makes the same change to the device itself once the cloud has accepted it.
/// Many pages share the device, and a refused value left in it would travel with their next save.
Task<> SaveDeviceChange(std::function<Task<>(std::shared_ptr<PevraDevice>)> send, std::shared_ptr<PevraDevice> device,
                        std::function<void(PevraDevice&)> change);

/// The same for a change of the name or the settings.
Task<> SaveDeviceChange(std::shared_ptr<IPevraDeviceService> service, std::shared_ptr<PevraDevice> device,
                        std::function<void(PevraDevice&)> change);

} // namespace Pevra
