/*
 * Queries a geocoder and a tile server over HTTP and turns their answers into locations and
 * pictures. Requests pass through Get, which adds the deployment's key and throws on a failure
 * status. Both look-ups go through Geocode, and their JSON ends in LocationsOf, which skips
 * incomplete places instead of failing.
 */
#include "MapService.h"

#include "Deployment.h"
#include "HttpClient.h"
#include "Pevra.Toolkit/Format.h"
#include "Pevra.Toolkit/Json.h"

#include <algorithm>

namespace Pevra::MapService {

namespace {

using Query = std::vector<std::pair<QString, QString>>;

/// How many degrees around the hint a search prefers.
constexpr double HintRadius = 0.5;

Task<HttpResponse> Get(QString address, Query query = {})
{
    if (const auto key = Deployment::Current().Maps.Key; !key.isEmpty())
        query.emplace_back("key", key);
    // The address may already hold a '?', and then parameters are appended with '&'. Values are
    // escaped except for commas, which separate the numbers of a viewbox; names go in as they are,
    // so they must need no escaping.
    for (const auto& [name, value] : query)
        address += (address.contains('?') ? '&' : '?') + name + '=' + QUrl::toPercentEncoding(value, ",");

    // Public map servers turn away clients that do not name themselves.
    auto response = co_await HttpClient::Send({"GET", QUrl(address), {{"User-Agent", "Pevra"}}});
    if (!response.IsSuccess())
        throw Exception(Format("The map service answers with status {0}", response.Status));
    co_return response;
}

Task<QString> Geocode(QString path, Query query)
{
    query.insert(query.end(), {{"format", "jsonv2"}, {"addressdetails", "1"}});
    co_return (co_await Get(Deployment::Current().Maps.Geocoder + path, query)).Text();
}

Json JsonOf(const QString& answer)
{
    auto json = ParseJson(answer);
    if (!json)
        throw Exception("The geocoder's answer is not JSON");
    return std::move(*json);
}

QString TextOf(const Json& object, const char* name)
{
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<QString>() : QString();
}

std::optional<double> DegreesOf(const Json& place, const char* name, double limit)
{
    bool isNumber = false;
    // The geocoder writes coordinates as texts; a JSON number would read as an empty text here and
    // so give nothing. A text of "nan" converts, but fails the comparison with the limit.
    const double degrees = TextOf(place, name).toDouble(&isNumber);
    return isNumber && std::abs(degrees) <= limit ? std::optional(degrees) : std::nullopt;
}

QString TownOf(const Json& place)
{
    if (const auto address = place.find("address"); address != place.end()) {
        // The order decides: a place with both a city and a village is given the city.
        for (const char* name : {"city", "town", "village"}) {
            if (auto town = TextOf(*address, name); !town.isEmpty())
                return town;
        }
    }
    return {};
}

/// The places that have an address and a point.
std::vector<MapLocation> LocationsOf(const Json& places)
{
    std::vector<MapLocation> locations;
    for (const auto& place : places) {
        const auto address = TextOf(place, "display_name");
        const auto latitude = DegreesOf(place, "lat", 90);
        const auto longitude = DegreesOf(place, "lon", 180);
        // A missing town does not exclude a place; it stays empty.
        if (!address.isEmpty() && latitude && longitude)
            locations.push_back({address, TownOf(place), {*latitude, *longitude}});
    }
    return locations;
}

QString BoxAround(Geopoint centre)
{
    // Longitude comes first in each corner. The box is cut at the map's edge, not wrapped: around
    // longitude 179.8 it reaches from 179.3 to 180.
    const auto corner = [&](double offset) {
        return Format("{0},{1}", std::clamp(centre.Longitude + offset, -180.0, 180.0),
                      std::clamp(centre.Latitude + offset, -90.0, 90.0));
    };
    return corner(-HintRadius) + ',' + corner(HintRadius);
}

} // namespace

std::vector<MapLocation> SearchAnswer(const QString& answer)
{
    const auto places = JsonOf(answer);
    if (!places.is_array())
        throw Exception("The geocoder's answer is not a list");
    return LocationsOf(places);
}

std::vector<MapLocation> ReverseAnswer(const QString& answer)
{
    // A look-up of a point answers with a single object, so it is wrapped in a list. An object
    // without an address or a point gives an empty result, not an exception.
    return LocationsOf(Json::array({JsonOf(answer)}));
}

Task<std::vector<MapLocation>> FindLocations(QString text, Geopoint hint, int maxCount)
{
    auto locations = SearchAnswer(
        co_await Geocode("/search", {{"q", text}, {"limit", ToText(maxCount)}, {"viewbox", BoxAround(hint)}}));
    // The server may send more than the limit. The minimum keeps resize from adding blank
    // locations, and a negative count becomes 0 before it turns unsigned.
    locations.resize(std::min<size_t>(locations.size(), std::max(maxCount, 0)));
    co_return locations;
}

Task<std::vector<MapLocation>> FindLocationsAt(Geopoint point)
{
    co_return ReverseAnswer(
        co_await Geocode("/reverse", {{"lat", ToText(point.Latitude)}, {"lon", ToText(point.Longitude)}}));
}

Task<QImage> Picture(MapTile tile)
{
    auto address = Deployment::Current().Maps.Tiles;
    address.replace("{z}", ToText(tile.Zoom)).replace("{x}", ToText(tile.X)).replace("{y}", ToText(tile.Y));
    const auto picture = QImage::fromData((co_await Get(address)).Body);
    if (picture.isNull())
        throw Exception("The map tile is not a picture");
    co_return picture;
}

} // namespace Pevra::MapService
