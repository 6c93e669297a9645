#include "DeviceChange.h"

namespace Pevra {

Task<> SaveDeviceChange(std::shared_ptr<IPevraDeviceService> service, std::shared_ptr<PevraDevice> device,
                        std::function<void(PevraDevice&)> change)
{
    const auto copy = std::make_shared<PevraDevice>(*device);
    change(*copy);
    co_await service->Update(copy);
    change(*device);
}

} // namespace Pevra
