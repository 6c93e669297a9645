#pragma once

#include "Pevra.Platform/MapService.h"
#include "Pevra.Toolkit/ObservableObject.h"

namespace Pevra {

/// The list item of an address: the street, and below it everything from the town on.
class MapAddressModel : public ObservableObject
{
    Q_OBJECT

public:
    PEVRA_PROPERTY(QString, DisplayLine1)
    PEVRA_PROPERTY(QString, DisplayLine2)

    MapLocation Model;

    static std::shared_ptr<MapAddressModel> FromMapLocation(const MapLocation& location);
};

} // namespace Pevra
