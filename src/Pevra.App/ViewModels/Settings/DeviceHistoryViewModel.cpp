#include "DeviceHistoryViewModel.h"

#include "Pevra.Platform/NetworkInformation.h"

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

void DeviceHistoryViewModel::_refresh()
{
    Spawn(_refreshWhileOnline());
}

Task<> DeviceHistoryViewModel::_refreshWhileOnline()
{
    // Offline the list would come back empty: the one that shows is the last that was heard.
    if (co_await NetworkInformation::HasInternetAccess())
        HistoryViewModelBase::_refresh();
}

} // namespace Pevra

#include "moc_DeviceHistoryViewModel.cpp"
