#pragma once

#include <QString>

namespace Pevra {

struct ApiZoneVertex
{
    double x = 0;
    double y = 0;
};

struct ApiMotionZone
{
    QString name;
    bool active = false;
    QString state;
    ApiZoneVertex vertex1, vertex2, vertex3, vertex4, vertex5, vertex6, vertex7, vertex8;
};

/// MotionZones in the cloud's own shape and under its member names.
struct ApiMotionZones
{
    QString active_motion_filter;
    qint64 sensitivity = 0;
    ApiMotionZone zone1, zone2, zone3;
};

} // namespace Pevra
