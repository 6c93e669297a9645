#include "PartnerDevicesViewModelBase.h"

#include "Pevra.Models/DeviceKinds.h"
#include "Pevra.Toolkit/Format.h"

namespace Pevra {

PartnerDevicesViewModelBase::PartnerDevicesViewModelBase(std::shared_ptr<Messenger> messenger,
                                                         std::shared_ptr<IFrameLocator> frame,
                                                         std::shared_ptr<IPevraPlusService> pevraPlusService,
                                                         std::shared_ptr<IPevraDeviceService> pevraDeviceService)
    : PartnerViewModelBase(std::move(messenger), std::move(frame)), _pevraPlusService(std::move(pevraPlusService)),
      _pevraDeviceService(std::move(pevraDeviceService))
{}

Task<std::vector<std::shared_ptr<PartnerDeviceModel>>> PartnerDevicesViewModelBase::ListDevices()
{
    std::vector<std::shared_ptr<PartnerDeviceModel>> items;
    for (const auto& device : co_await _pevraDeviceService->List()) {
        if (DeviceKinds::IsChimeFamily(device->Kind))
            continue;
        auto linked = PevraPlusLinkedDevice::FromPevraDevice(*device);
        linked.PartnerId = SelectedPartner->Model.Id;
        linked.IsLinked = SelectedPartner->IsIntegrated(device->Id);
        items.push_back(std::make_shared<PartnerDeviceModel>(linked));
    }
    co_return items;
}

Task<> PartnerDevicesViewModelBase::Save(std::shared_ptr<PartnerDeviceModel> device)
{
    const auto finishing = KeepAlive();
    const bool isLinked = device->IsLinked;
    const auto partnerId = ToText(device->Model.PartnerId);
    const auto deviceId = ToText(device->Model.Id);
    try {
        co_await (isLinked ? _pevraPlusService->IntegrateDevice(partnerId, deviceId)
                           : _pevraPlusService->RemoveDeviceIntegration(partnerId, deviceId));
    } catch (const std::exception&) {
        device->IsLinked = device->Model.IsLinked;
        throw;
    }
    device->Model.IsLinked = isLinked;
    SelectedPartner->SetIntegrated(device->Model.Id, isLinked);
}

} // namespace Pevra

#include "moc_PartnerDevicesViewModelBase.cpp"
