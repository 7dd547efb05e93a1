/*
 * Checks the tables of airport facts on their own, without a scene or an aircraft. Lookups go from
 * an airport to a traffic pattern, then to a runway choice, its routes and their points. The tests
 * hold the tables to what callers depend on: each route can be reached, the routes behind one
 * button agree on the runway, and gates and the fire select the right points.
 */
#include "routes/common/airport_facts.h"

#include <gmock/gmock.h>

#include <set>

namespace zv {
namespace {

using enum RoutePoint;
using testing::ElementsAre;

// For a centre of 112.5, the bearing 12.5 is exactly 100 away and already outside the outer cone.
// For 292.5, the bearing 10 is 77.5 away across north and still inside it. Bearings just over 360
// are accepted as they stand.
TEST(Cone, HasOpenBoundsAndMayPassThroughNorth) {
    const struct {
        float centre;
        float bearing;
        bool inner;
        bool outer;
    } cases[] = {
        {112.5f, 100, true, true}, {112.5f, 172.5f, false, true}, {112.5f, 12.5f, false, false},
        {292.5f, 300, true, true}, {292.5f, 10, false, true},     {292.5f, 32.5f, false, false},
        {360, 360.5f, true, true}, {360, 60, false, true},        {360, 180, false, false},
        {60, 360.5f, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coneAbout(c.centre).inner.holds(c.bearing), c.inner) << c.centre << ' ' << c.bearing;
        EXPECT_EQ(coneAbout(c.centre).outer.holds(c.bearing), c.outer) << c.centre << ' ' << c.bearing;
    }
}

TEST(RouteRows, EveryRouteCanBeReachedFromItsAirportsFacts) {
    std::vector<std::size_t> counts;
    for (const Airport airport : allAirports) {
        // Collected by name and afresh for each airport, so a route shared by several runways or
        // by both lists of a pattern counts once.
        std::set<std::string_view> names;
        const auto collect = [&names](const auto& routes) {
            for (const auto* route : routes)
                names.insert(route->name);
        };
        for (const TrafficPattern pattern : allTrafficPatterns) {
            collect(factsOf(airport).in(pattern).arrivals());
            collect(factsOf(airport).in(pattern).departures());
            collect(factsOf(airport).in(pattern).goArounds());
        }
        counts.push_back(names.size());
    }
    // The counts follow the order of allAirports. Adding or removing a route or an airport means
    // changing them here.
    EXPECT_THAT(counts, ElementsAre(10, 18, 18, 20, 12, 12, 24, 18));
}

TEST(RouteRows, AButtonsRoutesAllUseItsRunway) {
    for (const Airport airport : allAirports)
        for (const TrafficPattern pattern : allTrafficPatterns)
            for (const RunwayChoice& runway : factsOf(airport).in(pattern).runways)
                for (const auto* route :
                     {&runway.departure, runway.secondApronDeparture, runway.fireDeparture}) {
                    // A runway without a second apron or a fire route has a null pointer in its
                    // place.
                    if (!route)
                        continue;
                    EXPECT_EQ(route->runwayUsing, runway.designator()) << route->name;
                    // An aborted takeoff stays on the runway it began on, so its separate row must
                    // carry the same designator.
                    EXPECT_EQ(route->abortedTakeoff.runwayUsing, runway.designator()) << route->name;
                    EXPECT_EQ(route->runwayAlignment, runway.arrival.runwayAlignment) << route->name;
                }
}

TEST(RouteRows, GateTablesGiveEachGateItsOwnWay) {
    const RunwayChoice& boston = bostonFacts.patternB.runways[0];
    // The way to gate 3 leads past the alignment points of gates 5 and 4, so the order matters as
    // much as the names.
    EXPECT_THAT(boston.arrival.gatePoints(3), ElementsAre(gateAlign5, gateAlign4, gateAlign3, gateStop3));
    EXPECT_THAT(boston.departure.gatePoints(7),
                ElementsAre(pushbackStop7, pushbackStop6, apronTurn3, apronTurn4));
    EXPECT_THAT(vancouverFacts.patternA.runways[0].arrival.gatePoints(2),
                ElementsAre(gateAlign2, gateAlign2B, gateStop2));
    // A gate that the route does not serve, or the number 0, yields an empty list, so callers need
    // no check beforehand.
    EXPECT_THAT(boston.arrival.gatePoints(6), ElementsAre());
    EXPECT_THAT(boston.departure.gatePoints(0), ElementsAre());
}

TEST(RouteRows, WaterBombersHaveTheirOwnRoutesWhileTheFireBurns) {
    const RunwayChoice& runway = castlegarFacts.patternB.runways[0];
    const DepartureRoute& toTheFire = runway.departureFor(2, true);

    EXPECT_EQ(runway.arrivalFor(true).path, "Arr_16_F");
    EXPECT_EQ(toTheFire.fixedPart().size(), 17U);
    // The route to the fire ends at arrive, in place of an end point for leaving the area.
    EXPECT_EQ(toTheFire.fixedPart().back(), arrive);
    EXPECT_THAT(toTheFire.markers(), testing::Not(testing::Contains(endOfPath1)));
    // Markers of one route can hang under two objects, and keyOf tells which: even without a fire,
    // pushbackStop7 is found under the F object and pushbackStop1 under the ordinary one.
    EXPECT_EQ(runway.departureFor(2, false).keyOf(pushbackStop7), "Dep_16_F");
    EXPECT_EQ(runway.departureFor(2, false).keyOf(pushbackStop1), "Dep_16");
}

} // namespace
} // namespace zv
