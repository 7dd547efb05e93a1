/*
 * Flies aircraft through whole visits, from arrival to departure, and checks what each stage does
 * to the gate, the ground equipment, the score, the sounds and the counters. Other tests cut a
 * flight short and check that its slot, its route, its camera and the aircraft giving way to it
 * are left in order. The last one plays back a recording. Phases are awaited in flight order,
 * because each wait runs the simulation on from where the one before it stopped.
 */
#include "aircraft/gate_manager.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/ribbons.h"
#include "support/aircraft_fixture.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using enum FlightPhase;
using testing::ElementsAre;
using testing::IsEmpty;

using Flight = AircraftFixture;

TEST_F(Flight, AJetLandsTurnsRoundAndLeaves) {
    Aircraft& ac = arrival();
    for (const FlightPhase phase : {baseLeg, final, flare, landingRoll, taxiIn, loading})
        ASSERT_TRUE(reaches(ac, phase)) << nameOf(phase);
    // Copied, because the checks go on using the number after the aircraft has given the gate up.
    const int gate = ac.gate;
    EXPECT_LT(glm::distance(ac.transform().position(), ToyRoutes::stand(gate)), 15);
    EXPECT_EQ(shift.landings, 1);
    EXPECT_EQ(shift.score, 1000);
    EXPECT_THAT(sounds.effects, ElementsAre("touchdown", "reverser"));
    EXPECT_FALSE(armOf(gate).open);
    // Gates count from 1 and the list from 0, so gate 3 has its tanker at index 2.
    FakeTruck& tanker = shift.tankerList[static_cast<std::size_t>(gate - 1)]->require<FakeTruck>();
    EXPECT_TRUE(tanker.atAircraft);

    const float docked = gameClock().time();
    ASSERT_TRUE(reaches(ac, requestingTaxi));
    // The turnaround may take from about 12 to 18 s; the extra 0.02 leaves room for the length of
    // a step.
    EXPECT_NEAR(gameClock().time() - docked, 15, 3.02);
    EXPECT_FALSE(tanker.atAircraft);
    EXPECT_EQ(tugOf(gate).serving, &ac);
    EXPECT_TRUE(ac.object().child("asdeGreen").require<MeshRenderer>().enabled());

    ac.assignTaxi(1);
    EXPECT_TRUE(armOf(gate).open);
    ASSERT_TRUE(runUntil([&] { return !ac.pushback; }));
    EXPECT_GT(ac.transform().position().z, 400);
    // The position has moved back from the stand while the nose still points the way it did at the
    // gate.
    EXPECT_NEAR(ac.heading, ToyRoutes::gateHeading, 5) << "it went backwards";
    EXPECT_FALSE(tugOf(gate).serving);
    EXPECT_FALSE(GateManager::gate(gate).taken);

    // Without a further clearance the aircraft stops twice: first at the hold line, still in
    // taxiOut, and after lineUp() on the runway, where no takeoff is counted yet.
    ASSERT_TRUE(stops(ac));
    EXPECT_EQ(ac.flightPhase, taxiOut);
    ac.lineUp();
    ASSERT_TRUE(stops(ac));
    EXPECT_EQ(ac.flightPhase, pastHoldLine);
    EXPECT_EQ(shift.takeoffs, 0);

    ac.takeoff();
    for (const FlightPhase phase : {takeoff, rotate, climbout})
        ASSERT_TRUE(reaches(ac, phase)) << nameOf(phase);
    EXPECT_EQ(shift.takeoffs, 1);
    // The landing gave 1000. The departure adds what is left of the aircraft's own score, which
    // has been falling while it waited.
    EXPECT_EQ(shift.score, 1000 + ac.aircraftScore);
    ASSERT_TRUE(leavesPlay(ac));
    EXPECT_NEAR(ac.transform().position().y, 800, 1);
    EXPECT_THAT(sounds.readBacks,
                ElementsAre("request_taxi", "on_the_pushback", "line_up 09", "cleared_for_takeoff 09"));
}

TEST_F(Flight, EveryTypeLandsAtEverySpeedAndFliesOutAgain) {
    for (const AircraftType type : allAircraftTypes) {
        Aircraft& ac = addAircraft(type);
        // Each type flies twice from the same slot, once at each pace, which makes two landings
        // and two takeoffs per type in the totals below.
        for (const auto pace : {&Aircraft::assignedFaster, &Aircraft::assignedSlower}) {
            SCOPED_TRACE(nameOf(type));
            spawn(ac, pace == &Aircraft::assignedFaster ? 0 : 1);
            (ac.*pace)();
            ASSERT_TRUE(reaches(ac, landingRoll));
            ASSERT_TRUE(reaches(ac, requestingTaxi));
            ac.assignTaxi(1);
            // Cleared for takeoff along with the taxi, so that it need not wait at the hold line
            // for a second instruction.
            ac.takeoff();
            ASSERT_TRUE(leavesPlay(ac));
        }
    }
    EXPECT_EQ(shift.landings, 2 * std::ssize(allAircraftTypes));
    EXPECT_EQ(shift.takeoffs, shift.landings);
}

TEST_F(Flight, AFloatplaneLandsQuietlyLeavesAWakeAndTaxisSlowly) {
    Aircraft& ac = arrival(AircraftType::DHC6F);
    ASSERT_TRUE(reaches(ac, taxiIn));
    EXPECT_THAT(sounds.effects, IsEmpty());
    EXPECT_EQ(shift.tyreSmokes, 0);
    EXPECT_TRUE(ac.trailRenderers[1]->enabled());
    EXPECT_EQ(ac.speedAssigned, 8);

    ASSERT_TRUE(reaches(ac, requestingTaxi));
    EXPECT_FALSE(ac.trailRenderers[1]->enabled());
}

TEST_F(Flight, ASlotKeepsTheCallsignItHadAtItsFirstSpawn) {
    Aircraft& ac = arrival();
    const std::string callsign = ac.callsign;
    EXPECT_THAT(callsign, testing::MatchesRegex("FTJ[1-9][0-9][0-9]"));
    rig.step();
    ac.removeExpiredAircraft();
    spawn(ac);
    rig.step();
    EXPECT_EQ(ac.callsign, callsign);
}

TEST_F(Flight, RetiredRoutesDoNotPileUp) {
    Aircraft& ac = arrival();
    const auto routesOn = [&](const Aircraft& which) {
        // Steps once before counting, to give a route retired in this frame the chance to go.
        rig.step();
        return which.object().getAll<AircraftPath>().size();
    };
    ac.assignedGoAround();
    ac.assignedGoAround();
    ac.assignArrivalRunway(1);
    EXPECT_EQ(routesOn(ac), 1u);
    ASSERT_TRUE(reaches(ac, requestingTaxi));
    EXPECT_EQ(routesOn(ac), 0u);
    ac.assignTaxi(1);
    ac.assignTaxi(1);
    EXPECT_EQ(routesOn(ac), 1u);
    ac.removeExpiredAircraft();
    EXPECT_EQ(routesOn(ac), 0u);
}

TEST_F(Flight, LeavingPlayReleasesEveryoneWhoGaveWayAndClosesItsPanel) {
    Aircraft& gone = arrival();
    Aircraft& bystander = arrival();
    const std::array waiting{&arrival(), &arrival(), &arrival()};
    for (Aircraft* ac : waiting) {
        // An odd value that would show if the release also reset the heading.
        ac->headingAssigned = 123;
        // The third aircraft waits for the bystander, so it must still be giving way after the
        // other two are let go.
        ac->giveWayTo(ac == waiting[2] ? bystander : gone);
    }
    gone.planeIsSelected = true;
    gone.removeExpiredAircraft();

    for (const Aircraft* ac : {waiting[0], waiting[1]}) {
        EXPECT_EQ(ac->stopForTraffic, Aircraft::nobody);
        EXPECT_FALSE(ac->givingWay);
        EXPECT_EQ(ac->headingAssigned, 123);
    }
    EXPECT_EQ(waiting[2]->stopForTraffic, bystander.arrayPos);
    EXPECT_EQ(dispatcher.closes, 1);
}

TEST_F(Flight, ATurnaroundCutShortDoesNotWakeTheSlotsNextFlight) {
    Aircraft& ac = arrival();
    ASSERT_TRUE(reaches(ac, loading));
    ac.removeExpiredAircraft();
    spawn(ac);
    // Longer than the longest turnaround of about 18 s, so a timer left over from the removed
    // flight would have moved the new one out of downWind by now.
    rig.wait(19);
    EXPECT_EQ(ac.flightPhase, downWind);
}

TEST_F(Flight, LeavingPlayInThePilotsViewReturnsToTheTower) {
    Aircraft& ac = arrival();
    Camera& pilotCam = ac.object().child("PilotCam").require<Camera>();
    pilotCam.setEnabled(true);
    shift.cam1->setEnabled(false);
    dispatcher.aircraftWithActiveCamera = ac.object();

    // Another aircraft leaves first, to show that only the one whose camera is in use switches the
    // view back.
    arrival().removeExpiredAircraft();
    EXPECT_EQ(shift.cameraChosen, 0);
    ac.removeExpiredAircraft();
    EXPECT_FALSE(pilotCam.enabled());
    EXPECT_FALSE(dispatcher.aircraftWithActiveCamera);
    EXPECT_EQ(shift.cameraChosen, 4);
}

TEST_F(Flight, ReplayShowsTheLast500FramesThenCrashesAgain) {
    Aircraft& ac = arrival();
    std::vector<Vec3> track;
    for (int frame = 0; frame < 600; ++frame) {
        rig.step();
        track.push_back(ac.transform().position());
    }
    Aircraft& newcomer = arrival();
    // With these 3 steps the aircraft has flown 603 frames, and the newcomer has only 3 to show.
    rig.step(3);
    const Vec3 lastSeen = newcomer.transform().position();

    shift.replaying = true;
    ac.enabledForReplay = true;
    shift.run(ac.replayRoutine());
    shift.run(newcomer.replayRoutine());
    for (const int frame : {0, 250, 496}) {
        shift.replayFrameCount = frame;
        rig.step();
        // The last 500 of 603 frames begin at index 103, so replay frame 0 matches track[103] and
        // frame 496 matches track[599], the last position noted.
        EXPECT_EQ(ac.transform().position(), track[static_cast<std::size_t>(103 + frame)]);
    }
    shift.replayFrameCount = 500;
    // Brackets the 5 s between the end of the recording and the end of the replay. Both routines
    // finish, but only one crash is shown, and only the first aircraft was enabled for replay.
    rig.wait(4.9f);
    EXPECT_EQ(shift.replayCrashes, 1);
    EXPECT_EQ(shift.crashEnds, 0);
    rig.wait(0.2f);
    EXPECT_EQ(shift.crashEnds, 2);
    EXPECT_LT(glm::distance(newcomer.transform().position(), lastSeen), 10) << "its short recording ran out";
}

} // namespace
} // namespace zv
