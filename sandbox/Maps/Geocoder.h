#pragma once

#include "sandbox/World.h"

namespace Pevra::Sandbox {

/// Finds addresses in a few made-up streets, on which every house number exists, and serves the map's tiles.
class Geocoder : public Feature
{
public:
    struct Street
    {
        QString Name;
        /// "city", "town" or "village".
        QString Settlement;
        QString Town;
        QString Region;
        double Latitude;
        double Longitude;
    };

    explicit Geocoder(World& world);

    static const std::vector<Street>& Streets();
};

} // namespace Pevra::Sandbox
