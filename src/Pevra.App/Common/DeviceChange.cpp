/*
 * Applies the change to a copy, sends that, and then repeats the change on the shared device; the
 * second overload merely supplies the service's Update as the sender.
 */
#include "DeviceChange.h"

namespace Pevra {

Task<> SaveDeviceChange(std::function<Task<>(std::shared_ptr<PevraDevice>)> send, std::shared_ptr<PevraDevice> device,
                        std::function<void(PevraDevice&)> change)
{
    const auto copy = std::make_shared<PevraDevice>(*device);
    change(*copy);
    co_await send(copy);
    // Reached only if the send did not throw. `change` runs twice, so it must have the same effect
    // each time.
    change(*device);
}

Task<> SaveDeviceChange(std::shared_ptr<IPevraDeviceService> service, std::shared_ptr<PevraDevice> device,
                        std::function<void(PevraDevice&)> change)
{
    return SaveDeviceChange(std::bind_front(&IPevraDeviceService::Update, std::move(service)), std::move(device),
                            std::move(change));
}

} // namespace Pevra
