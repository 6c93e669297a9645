#include "BillingDeviceModel.h"

#include "DeviceIcons.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

std::shared_ptr<BillingDeviceModel> BillingDeviceModel::FromBillingDevice(const BillingDevice& device)
{
    auto row = std::make_shared<BillingDeviceModel>();
    row->Show(device);
    return row;
}

void BillingDeviceModel::Show(const BillingDevice& device)
{
    Model = device;
    Name = device.Description;
    Icon = DeviceIcons::PathOf(device.Kind);
    IsAdded = device.IsActive;
    if (device.IsInTrial)
        Description = Format("{0} {1}", device.TrialEndsIn, Resources::Text("days_of_trial_left"));
    else
        Description = Resources::Text(device.IsActive    ? "subscription_active"
                                      : device.IsMissing ? "missing"
                                                         : "trial_period_expired");
}

void BillingDeviceModel::_toggle()
{
    if (IsAdded)
        Q_EMIT OnRemoved(this);
    else
        Q_EMIT OnAdded(this);
}

} // namespace Pevra

#include "moc_BillingDeviceModel.cpp"
