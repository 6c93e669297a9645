#pragma once

#include <QString>

#include <vector>

namespace Pevra {

struct ZoneVertex
{
    double X = 0;
    double Y = 0;
};

struct MotionZone
{
    static constexpr int PointCount = 8;

    /// "zone1" to "zone3".
    QString Id;
    QString Name;
    /// One of the points has x + y above 0.
    bool ZoneDrawn = false;
    QString State;
    /// The corners, in drawing order.
    std::vector<ZoneVertex> Points;
};

/// The drawn motion zones of a hard-wired doorbell.
struct MotionZones
{
    static constexpr int ZoneCount = 3;

    QString ActiveMotionFilter;
    qint64 Sensitivity = 0;
    std::vector<MotionZone> Zones;
};

/// The texts that the zone editor hands to its web page, under the names that the page uses.
struct MotionZoneLocalStrings
{
    QString introTextLine1;
    QString introTextLine2;
    QString introTextZoneSaved;
    QString activeLabel;
    QString btnSave;
    QString btnClearZone;
};

} // namespace Pevra
