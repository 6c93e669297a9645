#include "LinkedPorchletModel.h"

#include "DeviceIcons.h"

namespace Pevra {

std::shared_ptr<LinkedPorchletModel> LinkedPorchletModel::FromLinkedPorchlet(const LinkedPevraDevice& link)
{
    auto row = std::make_shared<LinkedPorchletModel>();
    row->Model = link;
    row->Description = link.Description;
    row->CallAlerts = link.CallAlerts;
    row->MotionAlerts = link.MotionAlerts;
    row->OwnerEmail = link.OwnerEmail;
    row->Icon = DeviceIcons::PathOf(link.Kind);
    row->IsMountoCam = row->Icon.Get() == DeviceIcons::MountoCamIconPath;
    return row;
}

} // namespace Pevra

#include "moc_LinkedPorchletModel.cpp"
