/*
 * Splits a formatted address in two at the town, for a list item.
 */
#include "MapAddressModel.h"

namespace Pevra {

namespace {

QString WithoutTrailingSeparators(QString text)
{
    while (text.endsWith(',') || text.endsWith(' '))
        text.chop(1);
    return text;
}

} // namespace

std::shared_ptr<MapAddressModel> MapAddressModel::FromMapLocation(const MapLocation& location)
{
    const auto item = std::make_shared<MapAddressModel>();
    item->Model = location;
    const auto& address = location.FormattedAddress;
    // In "1 Main St, Springfield, IL" the town is at 11, which gives "1 Main St" and "Springfield,
    // IL". If the town is absent, empty or at the very start, the whole address goes on the first
    // line.
    if (const auto town = address.indexOf(location.Town); town > 0) {
        item->DisplayLine1 = WithoutTrailingSeparators(address.first(town));
        item->DisplayLine2 = WithoutTrailingSeparators(address.sliced(town));
    } else {
        item->DisplayLine1 = address;
    }
    return item;
}

} // namespace Pevra

#include "moc_MapAddressModel.cpp"
