/*
 * Builds the tile of a real device and decides when two tiles are the same. The factory reads the
 * device at once, so it must not be null.
 */
#include "PorchletModel.h"

#include "DeviceIcons.h"
#include "Pevra.Platform/Resources.h"

namespace Pevra {

std::shared_ptr<PorchletModel> PorchletModel::FromPorchlet(const std::shared_ptr<PevraDevice>& device)
{
    auto tile = std::make_shared<PorchletModel>();
    tile->Model = device;
    tile->IsRealPorchlet = true;
    tile->Description = device->Description;
    tile->Relationship = Resources::Text(device->IsOwner ? "PorchletModel_Owner" : "PorchletModel_Shared");
    tile->Icon = DeviceIcons::PathOf(device->Kind.toLower());
    return tile;
}

bool PorchletModel::operator==(const PorchletModel& other) const
{
    // A tile without a device equals only itself, so two separate add-device tiles differ.
    return this == &other || (Model && other.Model && Model->Id == other.Model->Id);
}

} // namespace Pevra

#include "moc_PorchletModel.cpp"
