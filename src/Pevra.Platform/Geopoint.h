#pragma once

#include <QMetaType>

namespace Pevra {

/// A place on earth, in degrees.
struct Geopoint
{
    Q_GADGET
    Q_PROPERTY(double Latitude MEMBER Latitude)
    Q_PROPERTY(double Longitude MEMBER Longitude)

public:
    double Latitude = 0;
    double Longitude = 0;

    bool operator==(const Geopoint&) const = default;
};

} // namespace Pevra
