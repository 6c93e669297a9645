/*
 * Fills a device row from the partner's data and keeps that data for comparison.
 */
#include "PartnerDeviceModel.h"

#include "DeviceIcons.h"

namespace Pevra {

PartnerDeviceModel::PartnerDeviceModel(const PevraPlusLinkedDevice& device) : Model(device)
{
    Description = device.Description;
    Icon = DeviceIcons::PathOf(device.Kind.toLower());
    IsOwner = device.IsOwner;
    // Starts equal to Model, so IsChanged is false until the switch moves.
    IsLinked = device.IsLinked;
}

} // namespace Pevra

#include "moc_PartnerDeviceModel.cpp"
