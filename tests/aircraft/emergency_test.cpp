/*
 * Checks how an emergency changes a flight: the three-minute timer that dooms a distant aircraft,
 * the stop for the tenders after landing, and the return to normal when the emergency or the
 * flight ends. The tests set the emergency on the aircraft by hand, start the timer or the fire
 * themselves where they need it, and run the rig's clock. Results are read from the aircraft and
 * from the counters of the fixture's shift and emergencies.
 */
#include "engine/ui/text.h"
#include "state/game_manager.h"
#include "support/aircraft_fixture.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using enum FlightPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class InAnEmergency : public AircraftFixture {
protected:
    // Sets the type, the flag and the label together but starts no timer. It returns the same
    // aircraft, so it can be wrapped round a new flight or used again after emergencyOver().
    static Aircraft& stricken(Aircraft& ac, EmergencyType type = EmergencyType::fuel) {
        ac.currentEmergency = type;
        ac.emergencyInEffect = true;
        ac.aircraftLabelEmrText->text = "EMR";
        return ac;
    }

    /// Too far out to land within three minutes.
    Aircraft& farOut() { return placedAt({0, 800, 0}, downWind, {{RoutePoint::final3, {0, 0, 90000}}}); }
};

TEST_F(InAnEmergency, ThreeMinutesDoomAnAircraftThatIsStillFarOut) {
    Aircraft& ac = stricken(farOut());
    ac.emergency3MinuteCrashTimer();
    // The two waits add up to 180.1 s, so the checks fall just before and just after the three
    // minutes.
    rig.wait(179.9f);
    EXPECT_EQ(ac.flightPhase, downWind);
    rig.wait(0.2f);
    EXPECT_THAT(shift.notices, ElementsAre(ac.callsign + " is going down!  Oh no!"));

    ASSERT_TRUE(leavesPlay(ac));
    EXPECT_EQ(shift.crashLandings, 1);
    EXPECT_EQ(shift.score, 0) << "a crash is no touchdown";
    EXPECT_TRUE(GameManager::newEmergencyTweet);
}

TEST_F(InAnEmergency, TheTimerSparesAShortFinalAndALaterEmergencyOfTheSameSlot) {
    Aircraft& nearlyDown = stricken(farOut());
    // Marks the last point before the runway as passed. The aircraft is still far out, so only
    // this tells it apart from one that is doomed.
    nearlyDown.aircraftPath->point(RoutePoint::final3).expired = true;
    nearlyDown.emergency3MinuteCrashTimer();

    Aircraft& reused = stricken(farOut());
    reused.emergency3MinuteCrashTimer();
    // When the slot is reused its first timer has 10 s left. The 15 s after that take it past 180
    // s, while the new flight's own timer has run for only 15 s.
    rig.wait(170);
    reused.removeExpiredAircraft();
    spawn(reused);
    stricken(reused).emergency3MinuteCrashTimer();
    rig.wait(15);
    EXPECT_THAT(shift.notices, IsEmpty());
}

TEST_F(InAnEmergency, AnAssistedAircraftStopsForTheTendersThenTaxisIn) {
    for (const auto& [type, evacuates] :
         {std::pair{EmergencyType::engine_fire, true}, {EmergencyType::medical_issue, false}}) {
        Aircraft& ac = stricken(arrival(), type);
        ac.groundAssistanceRequired = true;
        // Lit for the medical case too, so the chute check shows that flames alone do not cause an
        // evacuation.
        ac.startEngineFire();
        ASSERT_TRUE(reaches(ac, disabled));
        rig.wait(30);
        EXPECT_EQ(ac.speed, 0);
        EXPECT_EQ(ac.chutes[3]->active(), evacuates);
        EXPECT_EQ(shift.fireTruck2->require<FakeTender>().aircraft, &ac);

        ac.emergencyOver();
        EXPECT_EQ(ac.flightPhase, taxiIn);
        EXPECT_FALSE(ac.chutes[3]->active() || ac.engine_fire->active());
        EXPECT_EQ(ac.aircraftLabelEmrText->text, "");
        ASSERT_TRUE(reaches(ac, loading));
    }
    // Totals for both rounds: the tenders come out each time, but only the engine fire evacuates.
    EXPECT_EQ(shift.evacuations, 1);
    EXPECT_EQ(shift.fireTruck1->require<FakeTender>().callOuts, 2);
    EXPECT_EQ(shift.emergenciesOver, 2);
}

TEST_F(InAnEmergency, ItsEndGivesTaxiShortOnlyWhileACrossingLiesAheadAndNeverLiftsAHold) {
    Aircraft& ac = placedAt({0, 0, 0}, disabled,
                            {{RoutePoint::holdForOther, {0, 0, 200}},
                             {RoutePoint::pastHoldForOther, {0, 0, 400}},
                             {RoutePoint::turn1, {0, 0, 900}}});
    stricken(ac).emergencyOver();
    EXPECT_EQ(ac.flightPhase, taxiShort);

    // Now it stands at the hold line. Ending the emergency must leave the assigned speed at 0,
    // because only crossRunway() may send it over.
    ASSERT_TRUE(stops(ac));
    stricken(ac).emergencyOver();
    EXPECT_EQ(ac.speedAssigned, 0);

    ac.crossRunway();
    ASSERT_TRUE(reaches(ac, taxiIn));
    stricken(ac).emergencyOver();
    EXPECT_EQ(ac.flightPhase, taxiIn);
}

TEST_F(InAnEmergency, ItEndsWithTheFlight) {
    stricken(arrival()).removeExpiredAircraft();
    EXPECT_EQ(shift.emergenciesOver, 1);
    EXPECT_EQ(emergencies.flightsEnded, 1);

    // Here a type was chosen but the emergency never took effect. The type must still be cleared
    // by the time the aircraft is loading, and the flight still counts as ended.
    Aircraft& chosenInVain = arrival();
    chosenInVain.currentEmergency = EmergencyType::birdstrike;
    ASSERT_TRUE(reaches(chosenInVain, loading));
    EXPECT_EQ(chosenInVain.currentEmergency, EmergencyType::none);
    EXPECT_EQ(emergencies.flightsEnded, 2);
}

TEST_F(InAnEmergency, ADepartureReturnsAsAnArrival) {
    Aircraft& ac = parkedAt(1);
    ac.assignTaxi(1);
    ac.takeoff();
    ASSERT_TRUE(runUntil([&] { return ac.transform().position().y > 300; }));
    ac.returnForLanding();
    EXPECT_FALSE(ac.isDeparture());
    EXPECT_EQ(ac.instruction, Instruction::holdShort) << "or it would cross runways uncleared";
    EXPECT_TRUE(reaches(ac, loading));
    EXPECT_EQ(shift.landings, 1);
}

TEST_F(InAnEmergency, OldSmokeClearingDoesNotTakeNewSmokeWithIt) {
    Aircraft& ac = arrival();
    ac.stopSmoke();
    rig.wait(20);
    ac.startSmoke();
    // This is 40 s after the first stopSmoke(), long enough for a clearing that takes 30 s to have
    // removed the new smoke.
    rig.wait(20);
    EXPECT_TRUE(ac.smoke->active());
    ac.stopSmoke();
    rig.wait(30.1f);
    EXPECT_FALSE(ac.smoke->active());
}

} // namespace
} // namespace zv
