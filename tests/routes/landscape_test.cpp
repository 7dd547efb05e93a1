/*
 * Checks the landscape around each airport against its airfield: level ground of the right element
 * under taxiing aircraft, and landmarks and roads clear of pavement, buildings and the wrong
 * element. Those tests run once per airport and probe sampled points instead of comparing shapes.
 * Two further tests cover the order in which the Castlegar fire spreads and the refusal of damaged
 * landscape sections.
 */
#include "engine/resources.h"
#include "lab/rig.h"
#include "routes/airfield/airfield_file.h"
#include "routes/airfield/landscape_file.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

class EveryLandscape : public testing::TestWithParam<Airport> {
protected:
    // Members are built in the order they are declared, so keep the rig first: it then exists
    // before the airfield and the landscape are asked for.
    lab::Rig rig;
    const Airfield& field = airfieldOf(GetParam());
    const Landscape& landscape = landscapeOf(GetParam());
};

TEST_P(EveryLandscape, IsLevelAndOfTheRightElementWhereAircraftTaxi) {
    Outline places;
    // Samples start at the first end and go on while they fit the length, so 2950 gives 30 points,
    // from 0 to 2900.
    for (const Runway& runway : field.runways)
        for (float along = 0; along <= runway.length; along += 100)
            places.push_back(runway.ends[0].frame.at(along));
    for (const Taxiway& taxiway : field.taxiways)
        places.insert(places.end(), taxiway.centreLine.begin(), taxiway.centreLine.end());
    for (const Stand& stand : field.stands)
        places.push_back(stand.frame.origin);

    for (const Vec2 place : places) {
        // At an airport that is afloat the same places must be water, hence a comparison with the
        // flag and not a plain refusal of water.
        EXPECT_EQ(landscape.isWater(place), field.afloat) << place.x << ", " << place.y;
        // Equality is deliberate: aircraft need exactly the land level, and a slight slope would
        // already fail.
        EXPECT_EQ(landscape.obstacleHeight(place), Landscape::landLevel) << place.x << ", " << place.y;
    }
}

TEST_P(EveryLandscape, HasItsBoatsOnWaterAndTheRestOnLandOutOfTheWay) {
    for (const Landmark& landmark : landscape.landmarks) {
        const Vec2 at = landmark.frame.origin;
        SCOPED_TRACE(testing::Message()
                     << "at " << at.x - landscape.centre.x << ", " << at.y - landscape.centre.y);
        // One comparison covers both rules: a boat on land fails, and so does anything else on
        // water.
        EXPECT_EQ(landscape.isWater(at), landmark.afloat());
        EXPECT_GT(landmark.scale, 0.5f) << "has shrunk to fit under a flight path";
        // The radius widens the test from the landmark's centre to the whole circle that it fills.
        EXPECT_FALSE(field.paved(at, landmark.radius));
        for (const Building& building : field.buildings)
            EXPECT_FALSE(building.covers(at, landmark.radius));
    }
}

TEST_P(EveryLandscape, KeepsItsRoadsOffTheWaterAndThePavement) {
    // Each stretch between two points is walked in twentieths, so one of 1000 is probed every 50.
    // Starting at 1 means that a road with fewer than two points has nothing to probe.
    for (const Road& road : landscape.roads)
        for (std::size_t i = 1; i < road.line.size(); ++i)
            for (float share = 0; share <= 1; share += 0.05f) {
                const Vec2 at = glm::mix(road.line[i - 1], road.line[i], share);
                const auto covers = [&](const Building& building) {
                    return building.covers(at, road.width / 2);
                };
                // Pavement must be a full road width away, buildings only half: for a road 10
                // wide, 10 and 5. ASSERT stops at the first bad point, which spares a report for
                // each sample of a long overlap.
                ASSERT_FALSE(landscape.isWater(at) || field.paved(at, road.width) ||
                             std::ranges::any_of(field.buildings, covers))
                    << "at " << at.x - landscape.centre.x << ", " << at.y - landscape.centre.y;
            }
}

INSTANTIATE_TEST_SUITE_P(Airports, EveryLandscape, testing::ValuesIn(allAirports),
                         [](const auto& test) { return std::string(nameOf(test.param)); });

TEST(Landscape, BurnsFromTheForestTowardTheTown) {
    lab::Rig rig;
    const Landscape& landscape = landscapeOf(Airport::Castlegar);
    // The result is used without a check, so Castlegar must keep a suburb among its districts.
    const auto town = std::ranges::find(landscape.districts, DistrictKind::suburb, &District::kind);
    const auto fromTown = [&](Vec3 flame) { return signedDistance(onMap(flame), town->outline); };
    const std::vector<Vec3>& flames = landscape.fire.value().flames;

    // This has to stop the test on a mismatch, because first(15) below needs at least 15 flames.
    ASSERT_EQ(flames.size(), 40u);
    // Order in the list is the order of burning: the nearest of the first 15 flames is still over
    // 200 outside the town, while some flame of the 40 has a negative distance, which is inside
    // it.
    EXPECT_GT(fromTown(std::ranges::min(std::span{flames}.first(15), {}, fromTown)), 200);
    EXPECT_LT(fromTown(std::ranges::min(flames, {}, fromTown)), 0);
    for (const Vec3 flame : flames)
        EXPECT_FALSE(landscape.isWater(onMap(flame)));
}

TEST(Landscape, RefusesABadFileAndNamesTheField) {
    const struct {
        std::string_view text, replacement, complaint;
    } cases[] = {
        {R"("shore": "beach")", R"("shore": "cliff")", "landscape.land[0].shore: no such kind"},
        {R"("grass": ")", R"("grass": "#)", "landscape.climate.grass: expected a colour"},
        {R"("visibility": )", R"("visibility": -)", "landscape.climate.visibility: must be from 1000"},
        {R"("crest": [)", R"("crest": [[1, 2], )", "landscape.ridges[0].crest[0]"},
        {R"("avenue")", R"("avenu")", "avenu"},
    };
    lab::Rig rig;
    for (const auto& [text, replacement, complaint] : cases) {
        std::string file = resources().require("airports/KingstonJamaica.json");
        // Changes the first occurrence in a copy, leaving the resource as it was. If the text is
        // no longer in the file, find gives npos and replace throws, so an outdated case cannot
        // pass unnoticed.
        file.replace(file.find(text), text.size(), replacement);
        const JsonValue edited = JsonValue::parse(file, "edited.json")["landscape"];
        EXPECT_THAT([&] { readLandscape(edited, airfieldOf(Airport::KingstonJamaica)); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(std::string(complaint))));
    }
}

} // namespace
} // namespace zv
