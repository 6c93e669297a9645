/*
 * Answers the map's search, reverse and tile requests, the first two from a fixed list of streets.
 * Search returns the streets that match the most of the typed words, Reverse a street near a
 * point, and both build their results with Place. The list also gives GeoClue its position, so its
 * first entry matters beyond this class.
 */
#include "Geocoder.h"

#include "Pevra.Toolkit/Format.h"
#include "Tiles.h"

#include <QRegularExpression>

namespace Pevra::Sandbox {

namespace {

using Street = Geocoder::Street;

constexpr int DefaultHouse = 18;

QStringList WordsOf(const QString& text)
{
    static const QRegularExpression separators(R"([\s,.]+)");
    return text.toLower().split(separators, Qt::SkipEmptyParts);
}

// House 18 stands at the street's own point and the others are set out along the longitude: 118
// lies 100 * 0.0001 = 0.01 degrees further east, so on Alder Lane at -122.63840.
Json Place(const Street& street, int house)
{
    return {{"display_name", Format("{0} {1}, {2}, {3}", house, street.Name, street.Town, street.Region)},
            {"lat", QString::number(street.Latitude, 'f', 5)},
            {"lon", QString::number(street.Longitude + (house - DefaultHouse) * 0.0001, 'f', 5)},
            {"address", {{"road", street.Name}, {street.Settlement.toStdString(), street.Town}}}};
}

/// How many of the words begin a word of the street's address.
qsizetype Score(const Street& street, const QStringList& words)
{
    // The leading space lets a word match only where one begins. For "18 Maple St", Maple Street
    // scores 2, by "maple" and "st", and Maple Avenue 1.
    const QString address = ' ' + WordsOf(street.Name + ' ' + street.Town + ' ' + street.Region).join(' ');
    return std::ranges::count_if(words, [&](const QString& word) { return address.contains(' ' + word); });
}

Answer Search(const Request& request)
{
    const QStringList words = WordsOf(request.RequireFilled("q"));
    const auto limit = request.Field("limit").value_or("10").toUInt();
    // Becomes 0 when the first word is not a number or there is no word; the default house then
    // stands in.
    const int house = words.value(0).toUShort();

    // Starting from 1 keeps out streets that match no word, so a search without a hit gives an
    // empty list.
    qsizetype best = 1;
    for (const Street& street : Geocoder::Streets())
        best = std::max(best, Score(street, words));
    Json places = Json::array();
    for (const Street& street : Geocoder::Streets()) {
        if (Score(street, words) == best && places.size() < limit)
            places.push_back(Place(street, house > 0 ? house : DefaultHouse));
    }
    return Answer::Ok(places);
}

Answer Reverse(const Request& request)
{
    const double latitude = request.RequireFilled("lat").toDouble();
    const double longitude = request.RequireFilled("lon").toDouble();
    for (const Street& street : Geocoder::Streets()) {
        // Plain distance in degrees. Maple Close and High Street lie about 0.0089 apart, so a
        // point between them can be near both; the first in the list is then taken.
        if (std::hypot(street.Latitude - latitude, street.Longitude - longitude) < 0.005)
            return Answer::Ok(Place(street, DefaultHouse));
    }
    return Answer::Ok({{"error", "Unable to geocode"}});
}

} // namespace

Geocoder::Geocoder(World& world)
{
    world.Maps.Route("GET search", Search);
    world.Maps.Route("GET reverse", Reverse);
    // z is not read, so a tile looks the same at each zoom level. An x or y that is no number is
    // refused by Id.
    world.Maps.Route("GET tiles/{z}/{x}/{y}.png", [](const Request& request) {
        return Answer::Text(DrawTile(int(request.Id("x")), int(request.Id("y"))), 200, "image/png");
    });
}

const std::vector<Street>& Geocoder::Streets()
{
    static const std::vector<Street> streets{
        {"Alder Lane", "city", "Portland", "OR 97214", 45.5152, -122.6484},
        {"Maple Street", "city", "Fairhaven", "Oregon 97035", 45.4121, -122.7012},
        {"Maple Avenue", "town", "Brookfield", "Vermont 05036", 44.0412, -72.6031},
        {"Maple Close", "village", "Little Hadley", "Shropshire TF6 5QA", 52.7153, -2.5548},
        {"Main Street", "city", "Fairhaven", "Oregon 97035", 45.4207, -122.6893},
        {"Main Street", "town", "Brookfield", "Vermont 05036", 44.0498, -72.6104},
        {"Harbour Road", "town", "Port Ellis", "Maine 04855", 43.9271, -69.2592},
        {"High Street", "village", "Little Hadley", "Shropshire TF6 5QA", 52.7204, -2.5621},
        {"Oak Lane", "city", "Fairhaven", "Oregon 97035", 45.4033, -122.7140},
        {"Elm Street", "town", "Port Ellis", "Maine 04855", 43.9355, -69.2677},
        {"Ocean Boulevard", "city", "Bayside", "California 90802", 33.7662, -118.1851},
        {"Park Avenue", "city", "Bayside", "California 90803", 33.7741, -118.1702},
        {"Lindenstraße", "town", "Mühlbach", "Bayern 83075", 47.7769, 12.0094},
    };
    return streets;
}

} // namespace Pevra::Sandbox
