/*
 * Checks the paths built for aircraft: which waypoints a route yields, in what order and at what
 * height, and what building one changes on the aircraft. An aircraft is either placed bare and
 * given an ArrivalPath, or launched by the stage and sent off with assignTaxi, and its list is
 * then compared as one string of names. Expected positions are read from the markers in the scene.
 * The traffic pattern is static and shared, so the fixture sets it to PatternA before each test,
 * and tests that switch it do so before launching.
 */
#include "lab/fly/flight_stage.h"
#include "routes/airfield/airfield_file.h"
#include "routes/common/route_choices.h"
#include "routes/common/route_recipes.h"
#include "state/game_manager.h"

#include <gmock/gmock.h>

#include <set>

namespace zv {
namespace {

using testing::ElementsAre;

// Joins the names with single spaces and none at either end, so an empty path gives an empty
// string. Expected parts that carry a space at the cut match whole names: "final " does not accept
// "final2".
std::string listOf(const AircraftPath& path) {
    std::string names;
    for (const Waypoint* point : path.waypointList)
        names.append(names.empty() ? "" : " ").append(point->name);
    return names;
}

class RouteRecipes : public testing::Test {
protected:
    RouteRecipes() { GameManager::trafficPattern = TrafficPattern::PatternA; }

    // Flattens the marker's position to the map, whose y is the z of the scene.
    Vec2 marker(std::string_view path) { return onMap(requireObject(path).transform().position()); }

    // Launches a new aircraft at each call and presses button 1 for it. The pattern is read at the
    // call, so changing it affects later departures and leaves earlier ones alone.
    Aircraft& departure(int gate) {
        Aircraft& aircraft = stage.launch(
            {.pattern = GameManager::trafficPattern, .type = AircraftType::B737, .fromGate = gate});
        aircraft.assignTaxi(1);
        return aircraft;
    }

    // The stage is built from the rig and the airfield, so both must be declared above it.
    lab::Rig rig;
    const Airfield& kingston = airfieldOf(Airport::KingstonJamaica);
    lab::FlightStage stage{rig, kingston};
    const ArrivalRoute& north30 = kingstonFacts.patternA.spawns[0].route;
    const ArrivalRoute& south30 = kingstonFacts.patternA.spawns[4].route;
};

TEST_F(RouteRecipes, AnArrivalSkipsTheCircuitPointsThatItIsAlreadyHeadingPast) {
    const struct {
        float bearingToLd;
        std::string list;
        FlightPhase phase;
    } cases[] = {{100, "ld lb finalLb final ", FlightPhase::downWind},
                 {10, "lb finalLb final ", FlightPhase::baseLeg},
                 {300, "finalLb final ", FlightPhase::baseLeg}};
    for (const auto& c : cases) {
        // The aircraft starts 900 short of ld, with ld on the given bearing from it. At 100 it
        // flies the whole circuit; at 10 ld is dropped and it starts on base leg; at 300 lb goes
        // too and it heads for finalLb.
        Aircraft& aircraft =
            stage.place(AircraftType::B737, marker("Arr_30_N/ld") - headingVector(c.bearingToLd) * 900.0f);
        EXPECT_THAT(listOf(aircraft.object().add<ArrivalPath>(north30)), testing::StartsWith(c.list));
        EXPECT_EQ(aircraft.flightPhase, c.phase);
    }
}

TEST_F(RouteRecipes, AnArrivalLeadsToItsApronAndThenToItsGate) {
    Aircraft& aircraft = stage.place(AircraftType::B777, marker("Arr_30_S/spawn_rd"));
    // A height other than 0 shows where it goes: the threshold takes the 7, and the aircraft
    // itself is back at 0 once the path is built.
    aircraft.elevation = 7;
    // A mark that the route must not overwrite, although it does set the runway in use and the
    // first crossing.
    aircraft.runwayCrossing2 = "kept";
    ArrivalPath& path = aircraft.object().add<ArrivalPath>(south30);
    // The path ends at parkingQueue until a gate is known. The gate must be set before the call,
    // which then appends gateAlign7 and gateStop7.
    aircraft.gate = 7;
    path.addGateWaypoints();

    EXPECT_EQ(listOf(path),
              "rd rb finalRb final final2 final3 threshold delayDeceleration decelerateForExit exit "
              "makeAircraftATaxiShort turn1 turn2 turn3 holdForOther pastHoldForOther parkingQueue "
              "gateAlign7 gateStop7");
    EXPECT_EQ(path.point(RoutePoint::rd).y, 800);
    EXPECT_EQ(path.point(RoutePoint::threshold).y, 7);
    EXPECT_EQ(aircraft.elevation, 0);
    EXPECT_EQ(aircraft.apron, 2);
    EXPECT_THAT((std::array{aircraft.runwayUsing, aircraft.runwayCrossing, aircraft.runwayCrossing2}),
                ElementsAre("30", "30", "kept"));

    // The B777 does not stop on the marker itself: (15.5, 37.4) is a shift of about 40.5 on a
    // bearing of 22.5.
    const Waypoint& stop = path.point(RoutePoint::gateStop7);
    EXPECT_NEAR(stop.x - marker("Arr_30_S/gateStop7").x, 15.5f, 0.1f);
    EXPECT_NEAR(stop.z - marker("Arr_30_S/gateStop7").y, 37.4f, 0.1f);
}

TEST_F(RouteRecipes, OnlyCommuterTypesTakeAnEarlyExit) {
    // A copy, so that the early exit does not end up in the facts shared with other tests.
    ArrivalRoute route = north30;
    route.earlyTaxiIn = Points{RoutePoint::turn1_early};
    // The three markers share one spot, and its x of 1 later tells the early exit from the
    // ordinary one.
    for (const char* name : {"decelerateForExit_early", "exit_early", "turn1_early"})
        requireObject("Arr_30_N").addChild(name, {1, 0, 2});

    const ArrivalPath& jet = stage.place(AircraftType::GLF4, {}).object().add<ArrivalPath>(route);
    EXPECT_THAT(listOf(jet), testing::EndsWith(" exit turn1 turn2 parkingQueue"));
    EXPECT_EQ(jet.point(RoutePoint::exit).x, marker("Arr_30_N/exit").x);

    const ArrivalPath& commuter = stage.place(AircraftType::SW4, {}).object().add<ArrivalPath>(route);
    EXPECT_THAT(listOf(commuter), testing::EndsWith(" exit_early turn1_early parkingQueue"));
    // The list names exit_early, yet asking for exit still gives an answer: the early point takes
    // its place for whoever looks it up.
    EXPECT_EQ(commuter.point(RoutePoint::exit).x, 1);
}

TEST_F(RouteRecipes, ADepartureFollowsItsApronAndGateToEitherEnd) {
    EXPECT_THAT(
        listOf(*departure(2).aircraftPath),
        testing::StartsWith(
            "pushbackStop2 apronTurn1 turn1 turn2 holdShortLine pastHoldShortLine turnToLineUp lineUp "
            "accelerate rotate_s rotate_m rotate_l departureTurn endOfPath"));
    // Gate 3 goes straight to turn1, where gate 2 passes apronTurn1 first.
    EXPECT_THAT(listOf(*departure(3).aircraftPath), testing::StartsWith("pushbackStop3 turn1 "));
    EXPECT_EQ(departure(6).flightPhase, FlightPhase::taxiOut);

    GameManager::trafficPattern = TrafficPattern::PatternB;
    EXPECT_EQ(departure(6).aircraftPath->path, "Dep_12_S");
    EXPECT_EQ(departure(6).flightPhase, FlightPhase::taxiShort);

    // The end is picked anew for each departure. If both were equally likely, 20 tries would miss
    // one about once in 500,000 runs. The set drops repeats and sorts, so the comparison does not
    // depend on which came first.
    std::set<std::string_view> ends;
    for (int i = 0; i < 20; ++i)
        ends.insert(departure(1).aircraftPath->waypointList.back()->name);
    EXPECT_THAT(ends, ElementsAre("endOfPath1", "endOfPath2"));
}

TEST_F(RouteRecipes, SouthernFlightsGoAroundAndAbortOnTheNorthernRoute) {
    Aircraft& arrival =
        stage.launch({.type = AircraftType::B737, .spawn = &kingstonFacts.patternA.spawns[4]});
    // The southern approach is replaced by a path on the northern route that holds a single
    // waypoint, so nothing of the old list may remain.
    arrival.assignedGoAround();
    EXPECT_EQ(arrival.aircraftPath->path, "Arr_30_N");
    EXPECT_EQ(listOf(*arrival.aircraftPath), "goAroundEndOfPath");
    EXPECT_EQ(arrival.aircraftPath->runwayAlignment, 360);
    EXPECT_EQ(arrival.runwayUsing, "99C");

    Aircraft& leaving = departure(6);
    // The aircraft came from gate 6 on the southern side, but it leaves the runway by the northern
    // exit and is sent to apron 1.
    leaving.abortTakeoff();
    EXPECT_EQ(listOf(*leaving.aircraftPath), "exit turn1 turn2 parkingQueue");
    EXPECT_EQ(leaving.apron, 1);
}

TEST(DepartureHeights, SomeApronPointsKeepTheirMarkersHeights) {
    lab::Rig rig;
    lab::FlightStage stage{rig, airfieldOf(Airport::LaGuardia)};
    const struct {
        int gate;
        int button;
        std::string_view key;
        RoutePoint point;
        bool aloft;
    } cases[] = {
        {3, 2, "Dep_13_W", RoutePoint::gateAlign3B, true}, {3, 2, "Dep_13_W", RoutePoint::apronTurn3, true},
        {3, 2, "Dep_13_W", RoutePoint::turn1, false},      {8, 2, "Dep_13_E", RoutePoint::apronTurn1, true},
        {8, 1, "Dep_04_E", RoutePoint::apronTurn1, false}, {4, 1, "Dep_04_W", RoutePoint::gateAlign4B, false},
    };
    // Markers are raised in a loop of their own, before any path is built. With the aircraft at 7,
    // a point at 12 has kept its marker's height and one at 7 has taken the aircraft's.
    for (const auto& c : cases)
        requireObject(c.key).child(nameOf(c.point)).transform().setHeight(12);

    for (const auto& c : cases) {
        Aircraft& aircraft = stage.launch(
            {.pattern = TrafficPattern::PatternB, .type = AircraftType::B737, .fromGate = c.gate});
        // Must come before assignTaxi, where the path takes over the height.
        aircraft.elevation = 7;
        aircraft.assignTaxi(c.button);
        // Stops here on the wrong route, since the height of a point means nothing without the
        // right one.
        ASSERT_EQ(aircraft.aircraftPath->path, c.key);
        EXPECT_EQ(aircraft.aircraftPath->point(c.point).y, c.aloft ? 12 : 7)
            << c.key << ' ' << nameOf(c.point);
    }
}

TEST_F(RouteRecipes, LosAngelesOffersAGateOnlyTheRunwaysThatItReaches) {
    const RouteChoices& choices = createObject("choices").add<RouteChoices>(losAngelesFacts);
    Aircraft& aircraft = stage.place(AircraftType::B737, {});
    const auto buttonsAt = [&](int gate) {
        aircraft.gate = gate;
        return choices.departureButtons(aircraft);
    };

    // There are four buttons whatever the gate reaches, so a runway it cannot use is made up for
    // by repeating another: gate 2 lacks 25R and shows 24R twice, gate 8 lacks 24L and shows 25L
    // twice.
    EXPECT_THAT(buttonsAt(2), ElementsAre("25L", "24L", "24R", "24R"));
    EXPECT_THAT(buttonsAt(5), ElementsAre("25L", "25R", "24L", "24R"));
    EXPECT_THAT(buttonsAt(8), ElementsAre("25L", "25L", "25R", "24R"));
    // The aircraft is still at gate 8 here, which shows that arrivals are not narrowed by gate.
    EXPECT_THAT(choices.arrivalButtons(aircraft), ElementsAre("25L", "25R", "24L", "24R"));
    // With four arrival buttons, a fifth has no route, and the answer is an empty one instead of a
    // failure.
    EXPECT_FALSE(choices.arrivalRoute(aircraft, 5));
    GameManager::trafficPattern = TrafficPattern::PatternB;
    EXPECT_THAT(buttonsAt(2), ElementsAre("07R", "07L", "06R", "06L"));
}

} // namespace
} // namespace zv
