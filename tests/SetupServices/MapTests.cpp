/*
 * Checks the address search, the map pictures and the desktop's position, each against a sandboxed
 * service. The searches go through `Cloud.Maps`, whose journal shows the query that was sent; the
 * position comes from GeoClue, which has to be started first.
 */
#include "Pevra.Platform/Geolocator.h"
#include "Pevra.Platform/MapService.h"
#include "Support/CloudTest.h"
#include "sandbox/Maps/GeoClue.h"

namespace Pevra::Testing {

using MapTest = CloudTest;

TEST_F(MapTest, FindsAddressesNearAPointAndDropsUnusableOnes)
{
    // The ampersand would split the query if the key were not encoded.
    Cloud.Deployment["maps"]["key"] = "a&b";
    Redeploy();
    const auto found = Await(MapService::FindLocations("7 Maple+ & Close", {52, 179.75}, 5));

    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].FormattedAddress, "7 Maple Close, Little Hadley, Shropshire TF6 5QA");
    EXPECT_EQ(found[0].Town, "Little Hadley");
    EXPECT_EQ(found[0].Point, (Geopoint{52.7153, -2.5559}));
    // The box reaches half a degree from the point on each side, longitude first: 179.75 gives
    // 179.25 to 180.25, which is cut to 180.
    EXPECT_EQ(Cloud.Maps.LastRequest().Query(), (Sandbox::Fields{{"q", "7 Maple+ & Close"},
                                                                 {"limit", "5"},
                                                                 {"viewbox", "179.25,51.5,180,52.5"},
                                                                 {"format", "jsonv2"},
                                                                 {"addressdetails", "1"},
                                                                 {"key", "a&b"}}));

    // The bare number and the entry whose latitude is "nan" are dropped. "B" is kept although its
    // address has the wrong type.
    Cloud.Maps.Once("*", Answer::Text(R"([7, {"display_name": "A", "lat": "nan", "lon": "1"},
        {"display_name": "B", "lat": "1", "lon": "2", "address": []}, {"display_name": "C", "lat": "1", "lon": "2"}])"));
    const auto usable = Await(MapService::FindLocations("any", {}, 1));
    ASSERT_EQ(usable.size(), 1U);
    EXPECT_EQ(usable[0].FormattedAddress, "B");

    // Finding nothing is an empty result, but the answers below are failures.
    EXPECT_TRUE(Await(MapService::FindLocationsAt({0, 0})).empty());
    for (const auto& answer : {Answer::Error(403), Answer::Text("<html>"), Answer::Text("{}")}) {
        Cloud.Maps.Always("*", answer);
        EXPECT_NE(FailureOf(MapService::FindLocations("any", {}, 5)), "(no failure)");
        EXPECT_NE(FailureOf(MapService::Picture({17, 1, 2})), "(no failure)");
    }
}

TEST_F(MapTest, ThePositionComesOnlyFromAServiceThatRunsAndAllowsIt)
{
    // Without a running service there is simply no position, and no exception.
    EXPECT_FALSE(Await(Geolocator::GetPosition()));

    auto& service = Cloud.Get<Sandbox::GeoClue>();
    service.Start();
    EXPECT_EQ(Await(Geolocator::GetPosition()), (Geopoint{45.5152, -122.6484}));

    service.IsAllowed = false;
    EXPECT_FALSE(Await(Geolocator::GetPosition()));
    // One client for the granted request and one for the refused: both are released, possibly only
    // after the answer.
    EXPECT_TRUE(Eventually([&] { return service.ClientsDeleted == 2; }));
}

} // namespace Pevra::Testing
