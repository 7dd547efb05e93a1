/*
 * Checks that an airfield description is read into places, pavement, hold lines and stands, and
 * that a damaged one is refused with a message naming the file and the field. The fault and hold
 * line tests swap one piece of text in the Kingston file through editedKingston and load the
 * result, while the pavement and stand tests use the airfields that airfieldOf returns. Pavement
 * is probed with points in the frame of a runway end, given as a distance along and a distance
 * across.
 */
#include "lab/rig.h"
#include "routes/airfield/places.h"
#include "support/edited_airfield.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Positions come out of turned frames in floating point, so they are compared to within 0.1 rather
// than for equality.
MATCHER_P(IsAt, place, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, place) < 0.1f;
}

TEST(Places, ReadsEveryForm) {
    const JsonValue file = JsonValue::parse(R"([
        [3, 4], "east", ["east", 30, 10], ["east", [100, 0], 25], ["east", -20, [7, 0], 5], [["east", 1, 0], 1, 1]
    ])",
                                            "places");
    Places places;
    places.define("east", {{100, 100}, 90}, file);

    // "east" lies at (100, 100) and heads 90, so 30 along and 10 to the right is (130, 90). A
    // place in second position gives a direction: 25 from east toward (100, 0) is (100, 75). With
    // -20 across, the line runs at y = 120, and 5 past the point abreast of (7, 0) is x = 12. The
    // nested place keeps east's heading: (101, 100) becomes (102, 99).
    EXPECT_THAT(places.points(file, 0),
                testing::ElementsAre(IsAt(Vec2{3, 4}), IsAt(Vec2{100, 100}), IsAt(Vec2{130, 90}),
                                     IsAt(Vec2{100, 75}), IsAt(Vec2{12, 120}), IsAt(Vec2{102, 99})));
}

class AirfieldFile : public testing::Test {
    // Tests never name the rig; it is a member so that it is built before each test body and
    // outlives it.
    lab::Rig rig_;
};

TEST_F(AirfieldFile, RefusesAFaultAndNamesTheFileAndField) {
    const struct {
        std::string_view text;
        std::string_view replacement;
        // A part of the message, not the whole, so wording after it may change freely. Indexes
        // count from 0, so gates[5] is the sixth gate.
        std::string complaint;
    } faults[] = {
        {R"("runways": [)", R"("runways" [)", "not JSON"},
        {R"("length": 2950)", R"("length": "long")", "runways[0].length: expected a number, found string"},
        {R"("length": 2950)", R"("length": -1)", "runways[0].length: must be from 500 to 10000"},
        {R"("length": 2950)", R"("length": 1e300)", "runways[0].length: the number is too large"},
        {R"(, "length": 2950)", "", "runways[0].length: missing"},
        {R"("length": 2950)", R"("length": 2950, "widht": 9)", "runways[0].widht: unknown field"},
        {R"("routes": {)", R"("notes": {)", "routes: missing"},
        {R"("gate": 7)", R"("gate": 10)", "gates[5].gate: gates are numbered 1 to 9"},
        {R"("gate": 7)", R"("gate": 6)", R"(gates[5].gate: the name "gate6" is taken)"},
        {R"("C": ["crossNorth")", R"("C": ["crossNorht")", "taxiways.C[0]: no point"},
        {R"("C": ["crossNorth")", R"("C": ["crossMiddle")", "taxiways.C[1]: lies on the place before it"},
        {R"("turn1": "exit12North", )", "", R"(routes.Arr_12_N: the marker "turn1" is missing)"},
        {R"("turn1": "exit12North")", R"("turn1": "exit12", "turn4": "exit12")",
         "routes.Arr_12_N.markers.turn4: no route builds"},
        {R"("Dep_30_S")", R"("Dep_30_E")", "routes.Dep_30_E: the airport has no such route"},
        {R"("runway": "12")", R"("runway": "30")", "routes.Arr_12_N.runway: lies on 292.5"},
        {R"(["30", "crossNorth", "crossSouth"])", R"(["30", "crossNorth", "northEast"])",
         "routes.Arr_30_S.crossings.holdForOther: does not lead onto"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { editedKingston(fault.text, fault.replacement); },
                    ThrowsMessage<JsonError>(AllOf(StartsWith("edited.json: "), HasSubstr(fault.complaint))));
}

TEST_F(AirfieldFile, PavesRunwaysTaxiwaysTheirJunctionsAndAprons) {
    const Airfield& kingston = airfieldOf(Airport::KingstonJamaica);
    const plan::Frame& runway = kingston.runwayEnd("12")->frame;

    EXPECT_TRUE(kingston.paved(runway.at(500, 44)));
    EXPECT_FALSE(kingston.paved(runway.at(500, 46)));
    // The runway's edge lies between 44 and 46 from its centre line, so a margin of 2 brings the
    // refused point back in.
    EXPECT_TRUE(kingston.paved(runway.at(500, 46), 2));
    EXPECT_TRUE(kingston.paved(runway.at(500, -440)));
    EXPECT_FALSE(kingston.paved(runway.at(500, -444)));
    // On the straight, A is paved to between 30 and 34 from its centre line at -410. This point is
    // 36 from both centre lines, so it is the rounded junction that has to cover it.
    EXPECT_TRUE(kingston.paved(runway.at(1516 - 36, -410 + 36))) << "inside the curve from A into C";
    EXPECT_TRUE(kingston.paved(kingston.stand(2)->frame.at(20, 90)));
    EXPECT_FALSE(kingston.paved(kingston.tower.at));
}

TEST_F(AirfieldFile, PaintsAHoldLineByItsMarkerWhereverThatIsPut) {
    const Airfield moved =
        editedKingston(R"({"apronTurn1": "southEast"})",
                       R"({"apronTurn1": "southEast", "holdShortLine": ["start30", 0, 200]})");

    // The added marker is 200 across and the line is expected at 180, so the paint lies 20 nearer
    // the runway than the marker. back() relies on the line of the edited route being added last.
    EXPECT_THAT(moved.holdLines.back().frame.origin, IsAt(moved.runwayEnd("12")->frame.at(2890, 180)));
    EXPECT_EQ(moved.holdLines.size(), 5U) << "two routes share the line before 12";
}

TEST_F(AirfieldFile, EveryAirportLoadsWithItsStandsPavedAndClearOfBuildings) {
    for (const Airport airport : allAirports) {
        const Airfield& airfield = airfieldOf(airport);
        EXPECT_EQ(airfield.airport, airport);
        for (const Stand& stand : airfield.stands) {
            SCOPED_TRACE(testing::Message() << nameOf(airport) << " gate " << stand.gate);
            // The stand's origin alone is tested here, not the outline of an aircraft parked on
            // it.
            EXPECT_TRUE(airfield.paved(stand.frame.origin));
            for (const Building& building : airfield.buildings)
                EXPECT_FALSE(building.covers(stand.frame.origin));
        }
    }
}

} // namespace
} // namespace zv
