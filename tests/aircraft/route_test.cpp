/*
 * Checks what an aircraft does as it reaches, misses or gives up the points of its route. A test
 * places an aircraft with a list of legs, then either holds it still for single steps, to see what
 * one point does, or lets time run until a point has expired, the aircraft has stopped or a phase
 * is reached. The outcome is read from the aircraft and its path, and from the counts that the
 * fixture holds in shift, emergencies and sounds.
 */
#include "state/game_manager.h"
#include "support/aircraft_fixture.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using enum FlightPhase;
using Point = RoutePoint;
using testing::ElementsAre;

// Well away from the origin, so that a position left at zero cannot pass for a point near the
// aircraft.
const Vec3 here{5000, 0, 5000};
const Leg farNorth{Point::turn5, here + Vec3{0, 0, 9000}};

Vec3 ahead(float distance, float right = 0) {
    return here + Vec3{right, 0, distance};
}

Vec3 above(float height) {
    return here + Vec3{0, height, 0};
}

class Route : public AircraftFixture {
protected:
    /// One step of the routes, with the aircraft held still.
    void stepRoutes() {
        // The pause stops the movement but not the routes, so a test can repeat steps over the
        // same spot. It ends with the step, since later waits need the aircraft to move.
        dispatcher.pauseState = true;
        rig.step();
        dispatcher.pauseState = false;
    }

    /// A taxiing aircraft, heading north through these points at intervals of 200.
    Aircraft& taxiingThrough(std::initializer_list<Point> points, FlightPhase phase,
                             AircraftType type = AircraftType::B737) {
        std::vector<Leg> legs;
        // The size is read before the push, so the first point lies 200 ahead, the second 400 and
        // so on.
        for (const Point point : points)
            legs.push_back({point, ahead(200 * static_cast<float>(legs.size() + 1))});
        legs.push_back(farNorth);
        Aircraft& ac = placedAt(here, phase, legs, type);
        if (phase == taxiOut || phase == takeoff)
            ac.arrivalOrDeparture = ArrivalOrDeparture::departure;
        return ac;
    }

    bool passes(const Aircraft& ac, Point point) {
        const Waypoint& waypoint = ac.aircraftPath->point(point);
        return runUntil([&] { return waypoint.expired; });
    }
};

TEST_F(Route, SteersToItsFirstPointAndBacksTowardsItOnAPushback) {
    // The point is 500 ahead and 500 to the left, on heading 315. At 57.3 degrees to the radian
    // the 45 becomes 45.0033, and the tolerance is too narrow for an exact conversion to pass.
    // Backing turns the nose the other way, to 135.
    Aircraft& ac = placedAt(here, taxiIn, {{Point::turn1, ahead(500, -500) + Vec3{0, 7, 0}}});
    stepRoutes();
    EXPECT_NEAR(ac.headingAssigned, 360 - 45.0033f, 0.0005) << "57.3 degrees to the radian";
    EXPECT_EQ(ac.altitudeAssigned, 7);
    ac.pushback = true;
    stepRoutes();
    EXPECT_NEAR(ac.headingAssigned, 135, 0.01);
}

TEST_F(Route, GivesUpANearPointThatItIsNotLinedUpOn) {
    // At 160 the cone is 320 long, and a point well off the nose goes within 480.
    struct Case {
        float distance;
        float offNose;
        float speed;
        bool kept;
    };
    // At 470 the point 30 degrees off the nose goes and the one at 15 stays; at 310 the one at 15
    // goes too and the one at 3 stays. With speed 0 both limits shrink to nothing, so even a point
    // abeam at 150 is kept.
    for (const Case& c : {Case{490, 30, 160, true},
                          {470, 30, 160, false},
                          {470, 15, 160, true},
                          {310, 15, 160, false},
                          {310, 3, 160, true},
                          {150, 90, 0, true}}) {
        const Vec2 offset = headingVector(c.offNose) * c.distance;
        // The point lies 800 below the aircraft, so the limits apply to the distance on the map:
        // with height included, 470 would become about 928 and the point would stay.
        Aircraft& ac = placedAt(above(800), downWind, {{Point::turn3, ahead(offset.y, offset.x)}, farNorth});
        ac.speed = c.speed;
        stepRoutes();
        EXPECT_EQ(ac.aircraftPath->listed(Point::turn3), c.kept) << c.distance << " at " << c.offNose;
        EXPECT_TRUE(ac.aircraftPath->listed(Point::turn5));
    }
}

TEST_F(Route, TheHitBoxDependsOnPhaseTypeAndParking) {
    const Aircraft& flying = placedAt(above(800), goAround, {farNorth});
    const Aircraft& jet = taxiingThrough({}, taxiOut);
    const Aircraft& commuter = taxiingThrough({}, taxiOut, AircraftType::DH8);
    const Aircraft& atGate7 = placedAt(here, taxiIn, {{Point::gateAlign7, here}});
    const Aircraft& atGate8 = placedAt(here, taxiIn, {{Point::gateAlign8, here}});
    // Both gate points are right at the aircraft, yet only gateAlign7 brings the box down to 5;
    // gateAlign8 leaves the jet's 40.
    rig.step(2);
    for (const auto& [ac, box] :
         {std::pair{&flying, 100.0f}, {&jet, 40.0f}, {&commuter, 70.0f}, {&atGate7, 5.0f}, {&atGate8, 40.0f}})
        EXPECT_EQ(ac->aircraftPath->detectionDistance, box) << ac->arrayPos;
}

TEST_F(Route, APointThatWasNotBuiltNeverFiresAtTheOrigin) {
    // The flight passes straight over the origin, where a point without a position of its own
    // would lie. If such points could fire, downwind for one would end the climb, as it does in
    // the table of the next test.
    Aircraft& ac = placedAt({0, 800, -500}, climbout, {{Point::turn5, {0, 800, 9000}}});
    ac.arrivalOrDeparture = ArrivalOrDeparture::departure;
    ASSERT_TRUE(runUntil([&] { return ac.transform().position().z > 500; }));
    EXPECT_EQ(ac.flightPhase, climbout);
    EXPECT_EQ(shift.landings, 0);
}

TEST_F(Route, EventsObeyTheirPhaseAndHeight) {
    struct Case {
        Point point;
        FlightPhase before;
        float height;
        bool fires;
        FlightPhase after;
    };
    // The aircraft is directly over its point, so only phase and height decide. A point can fire
    // and leave the phase alone: on final, the threshold gives flare at 45 and goAround at 200,
    // while at 201 it is used up with no change. On baseLeg it does not fire even at 20, and stays
    // for later.
    for (const Case& c : {
             Case{Point::ld, goAround, 800, true, baseLeg},
             {Point::ld, doomed, 800, false, doomed},
             {Point::final, doomed, 300, false, doomed},
             {Point::delayDeceleration, doomed, 50, false, doomed},
             {Point::rb, downWind, 800, true, baseLeg},
             {Point::rb, goAround, 800, false, goAround},
             {Point::finalLb, runwayChange, 800, true, final},
             {Point::final2, runwayChange, 800, false, runwayChange},
             {Point::final2, baseLeg, 800, true, final},
             {Point::final3, baseLeg, 800, true, baseLeg},
             {Point::threshold, baseLeg, 20, false, baseLeg},
             {Point::threshold, final, 45, true, flare},
             {Point::threshold, final, 200, true, goAround},
             {Point::threshold, final, 201, true, final},
             {Point::delayDeceleration, runwayChange, 800, false, runwayChange},
             {Point::delayDeceleration, final, 300, false, final},
             {Point::delayDeceleration, flare, 20, true, flare},
             {Point::exit, landingRoll, 0, true, taxiIn},
             {Point::exit, flare, 1, false, flare},
             {Point::makeAircraftATaxiShort, taxiIn, 0, true, taxiShort},
             {Point::makeAircraftATaxiShort, landingRoll, 0, true, landingRoll},
             {Point::pastHoldForOther, taxiIn, 0, false, taxiIn},
             {Point::pastHoldForOther3, taxiShort, 0, true, taxiIn},
             {Point::rotate_m, taxiOut, 0, true, taxiOut},
             {Point::endOfPath1, downWind, 800, false, downWind},
             {Point::goAroundEndOfPath, runwayChange, 800, true, runwayChange},
             {Point::gateStop1, taxiIn, 0, false, taxiIn},
             {Point::downwind, climbout, 700, true, downWind},
         }) {
        SCOPED_TRACE(std::string(nameOf(c.point)).append(" in ").append(nameOf(c.before)));
        Aircraft& ac = placedAt(above(c.height), c.before, {{c.point, here}, farNorth});
        // Taken before the step, because the event may part the aircraft from its path. A
        // reference that is empty afterwards counts as fired.
        const Ref<AircraftPath> route = ac.aircraftPath;
        stepRoutes();
        EXPECT_EQ(!route || route->point(c.point).expired, c.fires);
        EXPECT_EQ(ac.flightPhase, c.after);
        ac.removeExpiredAircraft();
    }
}

TEST_F(Route, APointFiresOnceEvenIfItIsNotInTheListAndNeverDuringAReplay) {
    Aircraft& ac =
        placedAt(above(5), flare, {farNorth, {Point::delayDeceleration, here}, {Point::exit, ahead(900)}});
    // Dropping the point takes it off the list but leaves it at its place under the aircraft,
    // where it still has to fire.
    ac.aircraftPath->dropPoints({Point::delayDeceleration});
    shift.replaying = true;
    stepRoutes();
    EXPECT_EQ(shift.landings, 0);
    shift.replaying = false;
    stepRoutes();
    EXPECT_EQ(ac.heading, ToyRoutes::runwayHeading);
    stepRoutes();
    EXPECT_EQ(shift.landings, 1);
}

TEST_F(Route, APassOverheadLeavesTheLandingToBeCountedWhenTheAircraftComesDown) {
    Aircraft& ac = placedAt(above(480), downWind, {{Point::delayDeceleration, here}, farNorth});
    stepRoutes();
    EXPECT_EQ(shift.landings, 0);
    EXPECT_NE(ac.heading, ToyRoutes::runwayHeading);
    // Moved by hand, as the aircraft stands still in these steps. The point must have survived the
    // pass at 480 to fire now at 10.
    ac.transform().setPosition(above(10));
    ac.flightPhase = flare;
    stepRoutes();
    stepRoutes();
    EXPECT_EQ(shift.landings, 1);
    EXPECT_EQ(ac.heading, ToyRoutes::runwayHeading);
}

TEST_F(Route, AnEarlyExitTakesOverTheExitsEvent) {
    // The real exit is 900 ahead and out of reach, so only the substitute under the aircraft can
    // bring the change to taxiIn.
    Aircraft& ac = placedAt(here, landingRoll, {{Point::exit, ahead(900)}, {Point::exit_early, here}});
    ac.aircraftPath->substitute(Point::exit, Point::exit_early);
    stepRoutes();
    EXPECT_EQ(ac.flightPhase, taxiIn);
}

TEST_F(Route, EachRunwayCrossedNeedsItsOwnClearance) {
    Aircraft& ac =
        taxiingThrough({Point::makeAircraftATaxiShort, Point::holdForOther1, Point::pastHoldForOther1,
                        Point::holdForOther2, Point::pastHoldForOther2, Point::holdShortLine},
                       taxiOut);
    ac.runwayCrossing = "04L";
    ac.runwayCrossing2 = "04R";
    // The hold points are the second and fourth of the list, at 400 and 800, and the jet's hit box
    // of 40 stops it at 360 and 760. The long wait shows that it stays put until cleared, and that
    // the first clearance does not carry over to the second line.
    for (const float line : {400.0f, 800.0f}) {
        ASSERT_TRUE(stops(ac));
        rig.wait(30);
        EXPECT_EQ(ac.flightPhase, taxiShort);
        EXPECT_NEAR(ac.transform().position().z, ahead(line - 40).z, 1);
        ac.crossRunway();
    }
    ASSERT_TRUE(stops(ac));
    EXPECT_EQ(ac.flightPhase, taxiOut);
    EXPECT_THAT(sounds.readBacks, ElementsAre("cross 04L", "cross 04R"));
}

TEST_F(Route, OnlyTheLeadInOfItsOwnGateSlowsAnArrival) {
    GameManager::airport = Airport::RavodEdivider;
    Aircraft& ac = taxiingThrough({Point::gateAlign2, Point::gateAlign3}, taxiIn);
    ac.gate = 3;
    ASSERT_TRUE(passes(ac, Point::gateAlign2));
    EXPECT_EQ(ac.speedAssigned, 20);
    EXPECT_EQ(ac.decelerationRate, 21);
    ASSERT_TRUE(passes(ac, Point::gateAlign3));
    EXPECT_EQ(ac.speedAssigned, 14);
}

TEST_F(Route, ShortRollTypesRotateAtTheFirstPointAndOthersAtTheSecond) {
    for (const auto& [type, distance] :
         {std::pair{AircraftType::Concorde, 200.0f}, {AircraftType::B747, 400.0f}}) {
        Aircraft& ac = taxiingThrough({Point::rotate_s, Point::rotate_m, Point::rotate_l}, takeoff, type);
        ASSERT_TRUE(reaches(ac, rotate));
        // The points are at 200, 400 and 600, and each fires 40 early. Lift-off follows 2 seconds
        // after the rotation starts: not yet at 1.9, done by 2.1.
        EXPECT_NEAR(ac.transform().position().z, ahead(distance - 40).z, 1);
        rig.wait(1.9f);
        EXPECT_FALSE(ac.airborne);
        rig.wait(0.2f);
        EXPECT_EQ(ac.flightPhase, climbout);
    }
}

TEST_F(Route, ChosenEmergenciesBeginAtTheirOwnPoints) {
    for (const auto& [emergency, trigger] : {std::pair{EmergencyType::blown_tire, Point::rotate_s},
                                             {EmergencyType::birdstrike, Point::departureTurn}}) {
        emergencies.setUps = 0;
        Aircraft& ac = taxiingThrough({Point::rotate_s, Point::departureTurn}, takeoff);
        ac.currentEmergency = emergency;
        ASSERT_TRUE(passes(ac, trigger));
        EXPECT_EQ(emergencies.setUps, 1);
        ASSERT_TRUE(passes(ac, Point::departureTurn));
        EXPECT_EQ(emergencies.setUps, 1);
    }

    // The count still stands at 1 from the loop. This emergency starts 5 seconds after the landing
    // is counted, so it is absent at 4.9 and there at 5.1.
    arrival().currentEmergency = EmergencyType::runway_excursion;
    ASSERT_TRUE(runUntil([&] { return shift.landings == 1; }));
    rig.wait(4.9f);
    EXPECT_EQ(emergencies.setUps, 1);
    rig.wait(0.2f);
    EXPECT_EQ(emergencies.setUps, 2);
}

TEST_F(Route, ABlownTyreEndsTheStepsEventsAtTheFirstRotationPoint) {
    // Both points lie under the aircraft, so without the early end one step would use up both.
    Aircraft& ac = placedAt(here, takeoff, {{Point::rotate_s, here}, {Point::changeArrowDirection1, here}});
    ac.arrivalOrDeparture = ArrivalOrDeparture::departure;
    ac.currentEmergency = EmergencyType::blown_tire;
    stepRoutes();
    EXPECT_EQ(emergencies.setUps, 1);
    EXPECT_FALSE(ac.aircraftPath->point(Point::changeArrowDirection1).expired);
    EXPECT_EQ(ac.arrowDirection, ArrowDirection::down);
    stepRoutes();
    EXPECT_EQ(ac.arrowDirection, ArrowDirection::left)
        << "the points after it get their turn in the next step";
}

TEST_F(Route, AFireFighterDropsItsWaterAndComesBackToLand) {
    shift.forestFire = tower.add<FakeWildfire>();
    shift.forestFire->fireIntensity = 15;
    Aircraft& ac = placedAt(above(700), downWind, {{Point::drop, here}, {Point::arrive, ahead(1500)}},
                            AircraftType::DC6);
    ac.fireFighter = true;
    // The water is still in the air at 2.9 seconds and the fire is untouched. By 5.2 the water is
    // gone and the intensity is down by one.
    rig.wait(2.9f);
    EXPECT_TRUE(ac.object().findChild("water"));
    EXPECT_EQ(shift.forestFire->fireIntensity, 15);
    rig.wait(2.3f);
    EXPECT_FALSE(ac.object().findChild("water"));
    EXPECT_EQ(shift.forestFire->fireIntensity, 14);
    EXPECT_TRUE(reaches(ac, landingRoll));
}

TEST_F(Route, TagsAlternateSidesAtEachArrowPoint) {
    std::vector<ArrowDirection> sides;
    // Each point remembers its own side from one aircraft to the next. The second aircraft at
    // point 2 gets right, point 6 then starts with left, and point 2 goes on to left. One memory
    // for all points would end with right, and one for each aircraft would give left throughout.
    for (const Point point : {Point::changeArrowDirection2, Point::changeArrowDirection2,
                              Point::changeArrowDirection6, Point::changeArrowDirection2}) {
        const Aircraft& ac = placedAt(here, taxiIn, {{point, here}});
        stepRoutes();
        sides.push_back(ac.arrowDirection);
    }
    EXPECT_THAT(sides, ElementsAre(ArrowDirection::left, ArrowDirection::right, ArrowDirection::left,
                                   ArrowDirection::left));
}

} // namespace
} // namespace zv
