#include "PevraPlusPartnerLinkedDevicesViewModel.h"

#include "Pevra.Toolkit/Collections.h"

namespace Pevra {

void PevraPlusPartnerLinkedDevicesViewModel::Cleanup()
{
    _timer.Stop();
    Spawn(_updateIntegrations());
    PartnerDevicesViewModelBase::Cleanup();
}

Task<> PevraPlusPartnerLinkedDevicesViewModel::_load()
{
    const auto loading = Busy(IsLoading);
    co_await _showDevices();
    _timer.Start();
}

Task<> PevraPlusPartnerLinkedDevicesViewModel::_showDevices()
{
    auto devices = Filter(co_await ListDevices(), &PartnerDeviceModel::IsOwner);
    // A list that could not be read comes back empty.
    if (devices.empty())
        co_return;
    // Rows that show already stay, so that neither the focus nor a switch flipped meanwhile is lost.
    for (auto& device : devices) {
        const auto shown = FindFirst(LinkedDevices, [&](const auto& row) { return row->Model.Id == device->Model.Id; });
        if (!shown)
            continue;
        if (!(*shown)->IsChanged())
            (*shown)->IsLinked = device->IsLinked;
        (*shown)->Model = device->Model;
        device = *shown;
    }
    if (devices != LinkedDevices.Items())
        LinkedDevices = devices;
}

Task<> PevraPlusPartnerLinkedDevicesViewModel::_updateIntegrations()
{
    if (_savingData || !_hasChanges())
        co_return;
    const auto finishing = KeepAlive();
    _savingData = true;
    const auto saved = qScopeGuard([this] { _savingData = false; });
    // Once the page is left, no later tick takes what was flipped during this pass.
    do {
        co_await _saveChanges();
        if (const auto partner = co_await _pevraPlusService->GetPartner(SelectedPartner->Id());
            partner && partner->Id != 0) {
            SelectedPartner->Model = *partner;
            co_await _showDevices();
        }
    } while (IsRetired() && _hasChanges());
}

Task<> PevraPlusPartnerLinkedDevicesViewModel::_saveChanges()
{
    bool isReported = false;
    for (const auto& device : Filter(LinkedDevices, &PartnerDeviceModel::IsChanged)) {
        try {
            // It may have been flipped back while an earlier one was being sent.
            if (device->IsChanged())
                co_await Save(device);
        } catch (const std::exception& error) {
            if (!std::exchange(isReported, true))
                ReportUnhandledFailure(error);
        }
    }
}

bool PevraPlusPartnerLinkedDevicesViewModel::_hasChanges() const
{
    return std::ranges::any_of(LinkedDevices, &PartnerDeviceModel::IsChanged);
}

void PevraPlusPartnerLinkedDevicesViewModel::_partnerSettings()
{
    _frame->Current()->GoBack();
}

} // namespace Pevra

#include "moc_PevraPlusPartnerLinkedDevicesViewModel.cpp"
