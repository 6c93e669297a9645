#pragma once

#include "Geopoint.h"

#include "Pevra.Toolkit/Task.h"

#include <QImage>

#include <vector>

namespace Pevra {

/// An address that the map service knows.
struct MapLocation
{
    QString FormattedAddress;
    QString Town;
    Geopoint Point;
};

/// A square of the Web Mercator map, which has 2^Zoom of them each way.
struct MapTile
{
    int Zoom = 0;
    int X = 0;
    int Y = 0;

    auto operator<=>(const MapTile&) const = default;
};

/// The deployment's geocoder and map pictures. An operation fails when the service is unreachable, refuses or
/// answers something else than was asked.
namespace MapService {

/// The addresses that match a text, those near `hint` preferred.
Task<std::vector<MapLocation>> FindLocations(QString text, Geopoint hint, int maxCount);
Task<std::vector<MapLocation>> FindLocationsAt(Geopoint point);
Task<QImage> Picture(MapTile tile);

/// The places with an address and a point that the geocoder's answer to a search, or to a look-up of a point, names.
/// They fail when the answer is not of that kind.
std::vector<MapLocation> SearchAnswer(const QString& answer);
std::vector<MapLocation> ReverseAnswer(const QString& answer);

} // namespace MapService

} // namespace Pevra
