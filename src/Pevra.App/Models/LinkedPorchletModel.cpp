/*
 * Fills a row from a link between a chime and a device, and sends its switches back through the
 * chime service.
 */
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
    row->Icon = DeviceIcons::PathOf(link.Kind.toLower());
    // The chosen picture decides, so the test for the kind stays in DeviceIcons alone.
    row->IsMountoCam = row->Icon.Get() == DeviceIcons::MountoCamIconPath;
    return row;
}

// The arguments are held by value across the waits, but the row is not, so it must outlive the
// task.
Task<> LinkedPorchletModel::Save(std::shared_ptr<IChimeService> chimeService, qint64 chimeId, IPevraDevice device)
{
    if (Model.IsLinked) {
        co_await chimeService->UpdateLink(chimeId, device.Id, CallAlerts, MotionAlerts, device.Kind);
    } else if (CallAlerts || MotionAlerts) {
        co_await chimeService->Link(chimeId, device.Id, CallAlerts, MotionAlerts, device.Kind);
        // Set after the wait, so if Link throws, the next Save tries to link again.
        Model.IsLinked = true;
    }
}

} // namespace Pevra

#include "moc_LinkedPorchletModel.cpp"
