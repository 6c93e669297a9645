#include "DeviceHistoryViewModel.h"

namespace Pevra {

void DeviceHistoryViewModel::Initialize(const std::any& parameter)
{
    const auto device = ParameterAs<std::shared_ptr<PevraDevice>>(parameter).value();
    DeviceName = device->Description;
    OfferFiltersFor(*device);
    History->ForDevice(device);
    connect(History.get(), &HistoryLoader::TransactionFinished, this, [this] {
        IsLoading = false;
        HasNoResults = History->IsEmpty() && !HasItems;
    });
}

} // namespace Pevra

#include "moc_DeviceHistoryViewModel.cpp"
