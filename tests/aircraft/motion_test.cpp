/*
 * Measures how aircraft move: turning and banking, speed changes, climbs, descents and the
 * rollout, and what waiting costs. It also covers engine sound, propellers, debris and the
 * position offsets by type. Most tests place an aircraft in a chosen phase, run the clock for a
 * known time and compare with a value worked out from a rate. Later waits in a test start from the
 * state that the earlier ones left.
 */
#include "aircraft/adjust_position_by_angle.h"
#include "aircraft/debris.h"
#include "aircraft/spinner.h"
#include "engine/audio.h"
#include "state/game_manager.h"
#include "state/stats.h"
#include "support/aircraft_fixture.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using enum FlightPhase;

class Motion : public AircraftFixture {
protected:
    /// Heading north with nothing to steer to.
    Aircraft& loose(float height, FlightPhase phase, AircraftType type = AircraftType::B737) {
        return placedAt({5000, height, 5000}, phase, {}, type);
    }

    static float heightOf(const Aircraft& ac) { return ac.transform().position().y; }
};

TEST_F(Motion, TurnsTheShorterWayBankedIntoTheTurnThenLevelsOut) {
    // From heading 0, 100 is a right turn and 260 a left turn of 100 degrees. A bank of 330 is 30
    // degrees to the other side from 30.
    for (const auto& [target, bank] : {std::pair{100.0f, 330.0f}, {260.0f, 30.0f}}) {
        Aircraft& ac = loose(800, downWind);
        ac.headingAssigned = target;
        rig.wait(4);
        // Still turning after 4 s, since 100 degrees at 12 a second take more than 8 s. The 20 s
        // that follow are enough to finish and level the wings.
        EXPECT_EQ(std::abs(ac.currentYRotationSpeed), 12);
        EXPECT_NEAR(ac.transform().eulerAngles().z, bank, 1.5);
        rig.wait(20);
        EXPECT_NEAR(ac.heading, target, 0.1);
        // Compared as a turn from 0, so that a bank of 359 counts as 1 degree and not as 359.
        EXPECT_NEAR(turnBetween(0, ac.transform().eulerAngles().z), 0, 1.1);
    }
}

TEST_F(Motion, ChangesSpeedAtItsOwnRatesAndSettlesExactly) {
    Aircraft& ac = loose(800, downWind);
    ac.assignedFaster();
    rig.wait(2);
    EXPECT_NEAR(ac.speed, 172, 0.01);
    // Speed rises by 6 a second from 160 to 172. The mean of 166 over 2 s gives 332 units.
    EXPECT_NEAR(ac.transform().position().z, 5332, 0.5);
    ac.assignedSlower();
    ac.assignedSlower();
    rig.wait(2);
    // Slowing takes 5 a second, from 172 to 162. The last 42 down to 120 need 8.4 s, so after 10 s
    // it must have stopped exactly there and not gone on to 112.
    EXPECT_NEAR(ac.speed, 162, 0.01);
    rig.wait(10);
    EXPECT_EQ(ac.speed, 120);
}

TEST_F(Motion, ClimbsToTheCircuitHeightOfItsAirportAndRole) {
    for (const auto& [airport, fireFighter, height] : {std::tuple{Airport::Boston, false, 800.0f},
                                                       {Airport::Castlegar, true, 700.0f},
                                                       {Airport::Vancouver, true, 480.0f}}) {
        GameManager::airport = airport;
        Aircraft& ac = loose(100, climbout);
        ac.fireFighter = fireFighter;
        rig.wait(60);
        EXPECT_NEAR(heightOf(ac), height, 0.1);
    }
}

TEST_F(Motion, AGoAroundFromAboveTheCircuitComesDownToIt) {
    Aircraft& ac = loose(1000, goAround);
    rig.wait(60);
    EXPECT_NEAR(heightOf(ac), 800, 0.1);
}

TEST_F(Motion, CanDescendAgainAfterATurnaround) {
    Aircraft& ac = arrival();
    ASSERT_TRUE(reaches(ac, requestingTaxi));
    ac.assignTaxi(1);
    ac.takeoff();
    ASSERT_TRUE(reaches(ac, climbout));
    // Lifted above the circuit height of 800 with no vertical speed, so it has to start a descent
    // by itself, now as a departure on its second flight.
    ac.transform().setHeight(900);
    ac.verticalSpeed = 0;
    rig.wait(5);
    EXPECT_LT(heightOf(ac), 890);
}

TEST_F(Motion, DivesForTheGlidePathThenHoldsIt) {
    Aircraft& ac = placedAt({5000, 900, 0}, final, {{RoutePoint::threshold, {5000, 0, 5000}}});
    rig.wait(1);
    // At 5000 units from the threshold the glide path is at 5000 * 0.14545 + 11, about 738, so the
    // aircraft starts some 162 too high. After one second it is still diving and not yet on the
    // path.
    EXPECT_NEAR(heightOf(ac), 900 - 52 - 3, 0.1);
    rig.wait(10);
    EXPECT_NEAR(heightOf(ac), ac.distanceToThreshold * 0.14545f + 11, 0.001);
}

TEST_F(Motion, SlowsEvenlyFromTheThresholdToTheExit) {
    Aircraft& ac = arrival();
    ASSERT_TRUE(reaches(ac, landingRoll));
    const auto runToShareOfRollout = [&](float share) {
        // Runs until the given share of the rollout distance is left, so the speed is checked
        // against distance and not against time.
        return runUntil([&] {
            return ac.getDistance(ac.aircraftPath->point(RoutePoint::exit)) <
                   share * ac.distanceToExitAtDelayDecelerationPoint;
        });
    };
    ASSERT_TRUE(runToShareOfRollout(0.5f));
    EXPECT_NEAR(ac.speed, 90, 0.2);
    EXPECT_EQ(heightOf(ac), 0);
    ac.expediteOff();
    ASSERT_TRUE(runToShareOfRollout(0.1f));
    // Expediting multiplies the exit speed of 34 by 1.4, which gives 47.6.
    EXPECT_NEAR(ac.speed, 34 * 1.4, 0.2);
}

TEST_F(Motion, WaitingCostsStressAndPointsButLoadingAndPausesDoNot) {
    Aircraft& ac = parkedAt(1);
    // The number waiting is set by hand while only one aircraft stands here. The more are waiting,
    // the less stress each one adds in the same 10 s.
    for (const auto& [waiting, stress] : {std::pair{1, 0.010}, {2, 0.009}, {12, 0.004}}) {
        Stats::numPlanesWaiting = waiting;
        shift.stress = 0;
        rig.wait(10);
        EXPECT_NEAR(shift.stress, stress, 1e-5);
    }
    EXPECT_NEAR(ac.aircraftScore, 700, 0.1);
    rig.wait(60);
    // The three waits of 10 s cost 10 points a second, from 1000 to 700. Another 60 s would leave
    // 100, but the score stops at 200.
    EXPECT_EQ(ac.aircraftScore, 200);

    shift.stress = 0;
    dispatcher.pauseState = true;
    rig.step();
    // The pause is lifted before the second step, so that loading alone has to keep the stress at
    // 0.
    dispatcher.pauseState = false;
    ac.flightPhase = loading;
    rig.step();
    EXPECT_EQ(shift.stress, 0);
}

TEST_F(Motion, GivingWayStandsStillAtACost) {
    Aircraft& ac = loose(0, taxiIn);
    ac.giveWayTo(addAircraft());
    rig.wait(1);
    EXPECT_EQ(ac.transform().position(), Vec3(5000, 0, 5000));
    // One second of giving way costs 10 of the 1000 points, and the recording stays empty while
    // the aircraft stands.
    EXPECT_NEAR(ac.aircraftScore, 990, 0.01);
    EXPECT_EQ(ac.replayRecording.size(), 0);
}

TEST_F(Motion, EnginesAreSilentAtTheGateAndLoudestOnTakeoff) {
    // Fixed here so that the loudness checked below does not depend on an earlier setting.
    GameManager::soundsVol = 0.5f;
    Aircraft& ac = parkedAt(1);
    const AudioSource& engines = ac.object().require<AudioSource>();
    rig.wait(5);
    EXPECT_EQ(engines.volume, 0);
    ac.assignTaxi(1);
    ac.takeoff();
    ASSERT_TRUE(reaches(ac, climbout));
    EXPECT_NEAR(engines.volume, 0.6, 0.02);
    EXPECT_NEAR(engines.pitch, 2, 0.02);
}

TEST_F(Motion, PropellersFollowTheEnginesAndFansNeverChange) {
    Aircraft& ac = parkedAt(1);
    Object& blade = ac.object().addChild("blade");
    // The spinner sits on the wing but turns the blades in its list, so the blade's own angle is
    // the one to read.
    const Spinner& propeller =
        ac.object().addChild("wing").add<Spinner>(SpinPropellers, std::vector<Ref<Object>>{blade});
    Object& fan = ac.object().addChild("fan");
    fan.add<Spinner>(SpinEnginesY);
    ASSERT_TRUE(runUntil([&] { return propeller.speed() > 0; }));
    EXPECT_NEAR(propeller.speed(), 2.4, 1e-4);
    // One step of a sixtieth of a second at 2.4 turns the blade by 0.04.
    EXPECT_NEAR(blade.transform().localEulerAngles().z, 0.04, 1e-3);
    EXPECT_NEAR(fan.transform().localEulerAngles().y, 335, 1e-3);

    rig.wait(120);
    EXPECT_NEAR(propeller.speed(), 1440, 3);
    ac.targetPropSpeed = 0;
    rig.wait(120);
    EXPECT_NEAR(propeller.speed(), 1.5, 1.5);
}

TEST_F(Motion, DebrisIsThrownNorthWhateverWayItFaces) {
    // Turned 90 degrees, so a throw along the wreck's own forward axis would show up in x instead
    // of z.
    Object& wreck = tower.addChild("wreck", {0, 500, 0}, {0, 90, 0});
    const RigidBody& piece = wreck.addChild("piece").add<RigidBody>();
    wreck.add<Debris>();
    rig.step();
    EXPECT_NEAR(piece.velocity.z, 160, 2);
    EXPECT_EQ(piece.velocity.x, 0);
}

TEST(AdjustPosition, MovesAPointBackAgainstAHeading) {
    using namespace AdjustPositionByAngle;
    // The offset is taken off along the heading. At 90 degrees it falls wholly on x, so the A380's
    // 53 turns 100 into 47.
    EXPECT_NEAR(adjustInstantiationX(100, AircraftType::A380, 90), 47, 1e-3);
    EXPECT_NEAR(adjustInstantiationZ(100, AircraftType::MD11, 0), 65, 1e-3);
    // At 270 degrees the sine is -1, so moving back adds the 40.5 to x. At 180 the same happens to
    // z through the cosine.
    EXPECT_NEAR(adjustGateStopX(100, AircraftType::B777, 270), 140.5, 1e-3);
    EXPECT_NEAR(adjustGateStopZ(100, AircraftType::B777, 180), 140.5, 1e-3);
    EXPECT_EQ(adjustInstantiationX(100, AircraftType::A340, 90), 100);
}

} // namespace
} // namespace zv
