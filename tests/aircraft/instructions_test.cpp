/*
 * Gives aircraft each kind of instruction and checks the speed, phase and route that follow, the
 * pilot's read-back, and the cost in points and stress. Many tests are about refusals: an
 * instruction that comes too late, asks for nothing new or does not fit the aircraft must change
 * nothing, and often must not be read back either. Tables of cases run the same steps on a new
 * aircraft for each row, while the sounds and counters add up over the whole test.
 */
#include "aircraft/set_aircraft_properties.h"
#include "support/aircraft_fixture.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using enum FlightPhase;
using testing::ElementsAre;
using testing::IsEmpty;

using Instructions = AircraftFixture;

TEST_F(Instructions, SpeedMovesOneSettingAtATimeAndIsSilentAtTheEnds) {
    Aircraft& ac = arrival(AircraftType::DH8);
    std::vector<float> speeds;
    // The aircraft starts at its middle setting, 130. The second "faster" and the third "slower"
    // find it already at an end, so five calls give only three read-backs.
    for (const bool faster : {true, true, false, false, false}) {
        faster ? ac.assignedFaster() : ac.assignedSlower();
        speeds.push_back(ac.speedAssigned);
    }
    EXPECT_THAT(speeds, ElementsAre(160, 160, 130, 100, 100));
    EXPECT_THAT(sounds.readBacks, ElementsAre("speed_up", "slow_down", "slow_down"));
}

TEST_F(Instructions, ClearancesSetThePaceButLeaveAPushbackAlone) {
    struct Case {
        void (Aircraft::*clear)();
        float onLand;
        float onWater;
    };
    for (const Case& c : {Case{&Aircraft::crossRunway, 20, 8},
                          {&Aircraft::lineUp, 20, 8},
                          {&Aircraft::takeoff, 20, 8},
                          {&Aircraft::immediateTakeoff, 28, 11}}) {
        Aircraft& jet = parkedAt(1);
        Aircraft& floatplane = parkedAt(2, AircraftType::C172F);
        Aircraft& pushed = parkedAt(3);
        pushed.assignTaxi(1);
        for (Aircraft* ac : {&jet, &floatplane, &pushed})
            (ac->*c.clear)();
        EXPECT_EQ(jet.speedAssigned, c.onLand);
        EXPECT_EQ(floatplane.speedAssigned, c.onWater);
        // The negative speed is the pushback itself. A clearance that overwrote it would drive the
        // aircraft forward into the gate.
        EXPECT_EQ(pushed.speedAssigned, -10);
    }
}

TEST_F(Instructions, HoldShortCancelsAClearanceAndNeverMovesAnAircraftOffTheLine) {
    for (const AircraftType type : {AircraftType::B737, AircraftType::DHC2F}) {
        Aircraft& ac = parkedAt(9, type);
        ac.assignTaxi(1);
        // The strongest clearance is given first, so the aircraft would roll on through the line
        // if holdShortRunway() failed to cancel it.
        ac.immediateTakeoff();
        ac.holdShortRunway();
        ASSERT_TRUE(runUntil([&] { return ac.aircraftPath->holdingShort(); }));
        const Vec3 atLine = ac.transform().position();
        // Repeated on the line itself, where even a small move would fail the exact comparison of
        // positions.
        ac.holdShortRunway();
        rig.wait(10);
        EXPECT_EQ(ac.transform().position(), atLine) << nameOf(type);
    }
}

TEST_F(Instructions, EachKindOfAircraftLeavesTheGateInItsOwnWay) {
    struct Case {
        AircraftType type;
        const char* readBack;
        float speedAfter1s;
        float speedAfter9s;
    };
    // The B747 is still being pushed after 9 s, the DH8 stands for a while before it taxis, and
    // the other two move off under their own power at once, the floatplane at water speed.
    for (const Case& c : {Case{AircraftType::B747, "on_the_pushback", -10, -10},
                          {AircraftType::DH8, "roger", 0, 20},
                          {AircraftType::DC6, "roger", 20, 20},
                          {AircraftType::DHC6F, "roger", 8, 8}}) {
        SCOPED_TRACE(nameOf(c.type));
        Aircraft& ac = parkedAt(1, c.type);
        ac.assignTaxi(1);
        EXPECT_EQ(sounds.readBacks.back(), c.readBack);
        rig.wait(1);
        EXPECT_EQ(ac.speedAssigned, c.speedAfter1s);
        rig.wait(8);
        EXPECT_EQ(ac.speedAssigned, c.speedAfter9s);
    }
    EXPECT_EQ(emergencies.flightsBegun, 4);
}

TEST_F(Instructions, ATaxiClearanceIsRefusedToAnArrivalForAnUnknownRunwayAndAfterThePushback) {
    // In taxiShort this aircraft is an arrival, so the clearance must be ignored. The check for no
    // read-backs below covers it as well as the unknown runway.
    placedAt({0, 0, 0}, taxiShort, {}).assignTaxi(1);
    Aircraft& ac = parkedAt(1);
    ac.assignTaxi(3);
    EXPECT_EQ(ac.flightPhase, requestingTaxi);
    EXPECT_THAT(sounds.readBacks, IsEmpty());

    ac.assignTaxi(1);
    ASSERT_TRUE(runUntil([&] { return ac.finishedPushbackTurns; }));
    // The push is over but the aircraft has not left. A second clearance must neither start
    // another push nor add a read-back.
    ac.assignTaxi(1);
    EXPECT_FALSE(ac.pushback);
    EXPECT_THAT(sounds.readBacks, ElementsAre("on_the_pushback"));
}

TEST_F(Instructions, OnlyAFireFighterWithAFireToFightIsSentToIt) {
    shift.forestFire = tower.add<FakeWildfire>();
    // The fire route needs both conditions. The intensity of 0.6 counts as a fire although it
    // would be 0 if cut to a whole number.
    for (const auto& [fireFighter, intensity, path] :
         {std::tuple{true, 0.6f, "Dep_09_F"}, {true, 0.0f, "Dep_09"}, {false, 9.0f, "Dep_09"}}) {
        shift.forestFire->fireIntensity = intensity;
        Aircraft& ac = parkedAt(6, AircraftType::DC6);
        ac.fireFighter = fireFighter;
        ac.assignTaxi(1);
        EXPECT_EQ(ac.aircraftPath->path, path);
    }
}

TEST_F(Instructions, RunwayButtonsAreCaptionedOnlyWhereThereIsARunway) {
    Aircraft& ac = arrival();
    SetAircraftProperties::setRunwayChangeButtons(ac);
    EXPECT_THAT(ac.buttonContent, ElementsAre("RUNWAY 09", "RUNWAY 18L", "Test", "Test"));
}

TEST_F(Instructions, EachExtensionMovesTheBaseLegFurtherOut) {
    Aircraft& ac = arrival();
    ac.extendApproach();
    ac.extendApproach();
    const auto& list = ac.aircraftPath->waypointList;
    EXPECT_EQ(list[0]->x, -3000);
    EXPECT_NEAR(list[1]->x, -7500, 0.01);
    EXPECT_NEAR(list[2]->x, -7200, 0.01);
    EXPECT_NEAR(list[2]->z, 1100, 0.01);
    // The stretched circuit must still lead the aircraft down to the runway.
    EXPECT_TRUE(reaches(ac, landingRoll));
}

TEST_F(Instructions, ExpeditingSpeedsUpOnceButIsReadBackEveryTime) {
    Aircraft& ac = arrival();
    ac.expediteOff();
    ac.expediteOff();
    // A second increase on top of the first would take the speed past 192.
    EXPECT_FLOAT_EQ(ac.speed, 192);
    EXPECT_THAT(sounds.readBacks, ElementsAre("expedite_off 09", "expedite_off 09"));
}

TEST_F(Instructions, ARunwayChangeCutsTheCircuitByTheAngleToTheNewFinal) {
    struct Case {
        float offLine;
        FlightPhase wentAroundIn;
        FlightPhase phase;
        std::string_view firstPoint;
    };
    // The angle decides how much of the circuit is left: 44 degrees goes straight to final, 46
    // adds a base point, and 91 starts again on downwind. The sign picks the side. An aircraft
    // that went around from final flies the circuit even at 10 degrees.
    for (const Case& c : {Case{44, climbout, final, "finalLb"},
                          {-44, climbout, final, "finalRb"},
                          {46, climbout, final, "lb"},
                          {91, climbout, downWind, "ld"},
                          {10, final, downWind, "ld"}}) {
        SCOPED_TRACE(c.offLine);
        Aircraft& ac = arrival();
        const Vec2 final3{200, 1000};
        // Stands 4000 units back from final3, along the runway heading turned by offLine. At 0
        // degrees it would be exactly on the extended final.
        ac.transform().setPosition(
            atHeight(final3 - 4000.0f * headingVector(ToyRoutes::runwayHeading + c.offLine), 800));
        ac.flightPhaseAtGoAround = c.wentAroundIn;
        ac.assignArrivalRunway(1);
        EXPECT_EQ(ac.flightPhase, c.phase);
        EXPECT_EQ(ac.turningSteeplyForRunwayChange, c.phase == final);
        EXPECT_EQ(pointsAhead(ac).front(), c.firstPoint);
        EXPECT_EQ(sounds.readBacks.back(), "will_land 09");
    }
}

TEST_F(Instructions, AGoAroundLeftToRunCostsAThousandPoints) {
    Aircraft& ac = arrival();
    ac.assignedSlower();
    ASSERT_TRUE(runUntil([&] { return !ac.updatePathDisplay; }));
    ac.assignedGoAround();
    // The speed goes up at once, without building up from the slower one just assigned.
    EXPECT_EQ(ac.speed, 160);
    EXPECT_FLOAT_EQ(shift.stress, 0.1f);
    // Nobody gives it a runway again, so it flies out of play, and the lost points are counted
    // with no landing.
    ASSERT_TRUE(leavesPlay(ac));
    EXPECT_EQ(shift.score, -1000);
    EXPECT_EQ(shift.landings, 0);
}

TEST_F(Instructions, AnArrivalLeftWaitingForANewRunwayIsCountedOnlyWhenItLands) {
    Aircraft& ac = arrival();
    ASSERT_TRUE(runUntil([&] { return !ac.updatePathDisplay; }));
    // Set by hand to leave the aircraft without a runway. It must pass over the field at height,
    // in the same phase and uncounted, until a runway is assigned.
    ac.flightPhase = runwayChange;
    ASSERT_TRUE(runUntil([&] { return ac.transform().position().x > 2400; }));
    EXPECT_EQ(ac.flightPhase, runwayChange);
    EXPECT_GT(ac.transform().position().y, 200);
    EXPECT_EQ(shift.landings, 0);

    ac.assignArrivalRunway(1);
    ASSERT_TRUE(reaches(ac, taxiIn));
    ASSERT_TRUE(reaches(ac, loading));
    EXPECT_EQ(shift.landings, 1);
}

TEST_F(Instructions, TheFlareIsTooLateToGoAround) {
    Aircraft& ac = arrival();
    ASSERT_TRUE(reaches(ac, flare));
    ac.assignedGoAround();
    EXPECT_THAT(sounds.readBacks, IsEmpty());
    EXPECT_TRUE(reaches(ac, landingRoll));
}

TEST_F(Instructions, AnAbortedTakeoffIsTakenBackAndTaxisToAGateWithoutCountingAsALanding) {
    Aircraft& ac = parkedAt(2);
    ac.assignTaxi(1);
    ac.takeoff();
    ASSERT_TRUE(runUntil([&] { return ac.speed > 30; }));
    // Cleared so that the check below measures only the stress of the abort, not what had built up
    // before it.
    shift.stress = 0;
    ac.abortTakeoff();
    EXPECT_THAT(pointsAhead(ac), ElementsAre("exit", "turn1", "parkingQueue"));
    EXPECT_EQ(shift.takeoffs, 0);
    EXPECT_EQ(shift.score, 0);
    EXPECT_FLOAT_EQ(shift.stress, 0.1f);
    rig.step();
    EXPECT_NEAR(ac.speed, 40, 0.1);
    // It goes to the gate through the same phase as an arrival, which is why the landing count has
    // to be checked after it.
    ASSERT_TRUE(reaches(ac, loading));
    EXPECT_EQ(shift.landings, 0);
}

} // namespace
} // namespace zv
