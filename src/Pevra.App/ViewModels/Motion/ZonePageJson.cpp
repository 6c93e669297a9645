#include "ZonePageJson.h"

#include "Pevra.Platform/Resources.h"
#include "Pevra.Toolkit/Exception.h"
#include "Pevra.Toolkit/Json.h"

#include <cmath>

namespace Pevra {

namespace {

void Expect(bool isWellFormed)
{
    if (!isWellFormed)
        throw Exception(Resources::Text("MotionZones2_Unreadable"));
}

const Json& Member(const Json& object, const char* name, Json::value_t type)
{
    Expect(object.contains(name) && object[name].type() == type);
    return object[name];
}

QString TextOf(const Json& object, const char* name)
{
    return Member(object, name, Json::value_t::string).get<QString>();
}

double CoordinateOf(const Json& point, const char* name)
{
    bool isNumber = false;
    const double value = TextOf(point, name).toDouble(&isNumber);
    Expect(isNumber && std::isfinite(value));
    return value;
}

/// No points stand for a zone that is not drawn.
std::vector<ZoneVertex> CornersOf(const Json& points)
{
    std::vector<ZoneVertex> corners(MotionZone::PointCount);
    if (points.empty())
        return corners;
    Expect(points.size() >= corners.size());
    for (size_t index = 0; index < corners.size(); ++index)
        corners[index] = {CoordinateOf(points[index], "X"), CoordinateOf(points[index], "Y")};
    return corners;
}

Json TextOrNull(const QString& text)
{
    return text.isNull() ? Json() : Json(text);
}

} // namespace

QString ZonePageJson::Write(const std::vector<MotionZone>& zones)
{
    auto json = Json::array();
    for (const auto& zone : zones) {
        auto points = Json::array();
        for (const auto& point : zone.Points)
            points.push_back({{"X", point.X}, {"Y", point.Y}});
        json.push_back({{"Id", zone.Id},
                        {"Name", TextOrNull(zone.Name)},
                        {"ZoneDrawn", zone.ZoneDrawn},
                        {"State", TextOrNull(zone.State)},
                        {"Points", points}});
    }
    return JsonText(json);
}

QString ZonePageJson::Write(const MotionZoneLocalStrings& strings)
{
    return JsonText({{"introTextLine1", strings.introTextLine1},
                     {"introTextLine2", strings.introTextLine2},
                     {"introTextZoneSaved", strings.introTextZoneSaved},
                     {"activeLabel", strings.activeLabel},
                     {"btnSave", strings.btnSave},
                     {"btnClearZone", strings.btnClearZone}});
}

std::vector<MotionZone> ZonePageJson::Edited(std::vector<MotionZone> zones, const QString& zoneData)
{
    const auto edits = ParseJson(zoneData);
    Expect(edits && edits->is_array() && edits->size() <= zones.size());
    for (size_t index = 0; index < edits->size(); ++index) {
        const auto& edit = (*edits)[index];
        auto& zone = zones[index];
        zone.Name = TextOf(edit, "Name");
        zone.ZoneDrawn = Member(edit, "ZoneDrawn", Json::value_t::boolean);
        zone.State = TextOf(edit, "State");
        zone.Points = CornersOf(Member(edit, "Points", Json::value_t::array));
    }
    return zones;
}

} // namespace Pevra
