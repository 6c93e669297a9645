/*
 * Builds a partner's row, and looks up and edits the list of devices integrated with that partner.
 * The edits touch only Model in memory.
 */
#include "PartnerModel.h"

namespace Pevra {

std::shared_ptr<PartnerModel> PartnerModel::FromPartner(const PevraPlusPartner& partner)
{
    auto item = std::make_shared<PartnerModel>();
    item->Model = partner;
    item->Name = partner.Name;
    item->Logo = partner.LogoUri;
    item->Icon = partner.IconUri;
    item->IsAuthorized = partner.IsAuthorized;
    return item;
}

bool PartnerModel::IsIntegrated(qint64 deviceId) const
{
    return std::ranges::count(Model.IntegratedDevices, deviceId, &PevraPlusPartnerIntegratedDevice::Id) > 0;
}

void PartnerModel::SetIntegrated(qint64 deviceId, bool isIntegrated)
{
    // Removing first keeps a device from being listed twice when it is integrated again. Removing
    // one that is not listed does nothing.
    std::erase_if(Model.IntegratedDevices, [&](const auto& device) { return device.Id == deviceId; });
    if (isIntegrated)
        Model.IntegratedDevices.push_back({deviceId});
}

} // namespace Pevra

#include "moc_PartnerModel.cpp"
