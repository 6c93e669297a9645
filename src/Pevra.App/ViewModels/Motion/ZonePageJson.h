#pragma once

#include "Pevra.Models/MotionZones.h"

/// The texts that the application and its zone-drawing page exchange.
namespace Pevra::ZonePageJson {

QString Write(const std::vector<MotionZone>& zones);
QString Write(const MotionZoneLocalStrings& strings);

/// The zones with the page's edits, which are matched by position. Fails unless all of the text is well-formed.
std::vector<MotionZone> Edited(std::vector<MotionZone> zones, const QString& zoneData);

} // namespace Pevra::ZonePageJson
