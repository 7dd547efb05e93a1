/*
 * Runs emergencies in a simulated shift and checks their choice, notices, effects on the aircraft,
 * fire trucks and end. An emergency is given to an aircraft through emergencyPreSetup, starts a
 * little later as the shift runs, and shows in GameManager while in effect. Aircraft belong to
 * slots that are used again, so several tests make sure that nothing left from one flight reaches
 * the next. The tests with parameters play each kind from beginning to end with a simulated
 * controller.
 */
#include "aircraft/aircraft_path.h"
#include "engine/graphics/particles.h"
#include "engine/ui/text.h"
#include "shift/emergency.h"
#include "shift/fire_truck.h"
#include "support/near.h"
#include "support/shift_fixture.h"

namespace zv {
namespace {

using enum EmergencyType;
using State = FireTruck::FireTruckState;

class AnEmergency : public ShiftFixture {
protected:
    Emergency& generator() const { return shift->object().require<Emergency>(); }
    FireTruck& tender() const { return shift->fireTruck1->require<FireTruck>(); }

    Aircraft& arrivalWith(EmergencyType type) {
        Aircraft* ac = shift->spawnArrival();
        std::vector<Aircraft*> tooSmall;
        // Types in noTug are passed over. The rejected ones stay in play until the search is over,
        // because removing one at once could give the same slot back on the next spawn.
        for (; types::noTug.contains(ac->aircraftType); ac = shift->spawnArrival())
            tooSmall.push_back(ac);
        for (Aircraft* small : tooSmall)
            small->removeExpiredAircraft();
        generator().emergencyPreSetup(*ac, type);
        return *ac;
    }
};

// Reports 90 flights of an airliner, each with a commuter before it. The emergency must come
// exactly at flights 10, 20 and so on, which gives nine, one of each kind listed.
TEST_F(AnEmergency, ComesToEveryTenthAirlinerAtTheTopRate) {
    beginEmpty({.emergencyRate = 3});
    Aircraft& airliner = place({0, 0, 0});
    Aircraft& commuter = place({0, 0, 500});
    // Commuters must not count. If they did, the tenth flight would come after five rounds.
    commuter.aircraftType = AircraftType::DH8;
    airliner.arrivalOrDeparture = ArrivalOrDeparture::departure;

    std::vector<EmergencyType> chosen;
    for (int flight = 1; flight <= 90; ++flight) {
        generator().newFlight(commuter);
        generator().newFlight(airliner);
        ASSERT_EQ(generator().preSetupInEffect(), flight % 10 == 0) << flight;
        if (flight % 10 == 0) {
            chosen.push_back(airliner.currentEmergency);
            // A flight reported while an emergency is set up must not count either, or the next
            // one would come at flight 19 and not 20. flightEnded then clears the way for it.
            generator().newFlight(airliner);
            generator().flightEnded(airliner);
        }
    }
    EXPECT_THAT(chosen,
                testing::UnorderedElementsAre(crash, cheetah, hydraulic, birdstrike, blown_tire, engine_fire,
                                              medical_issue, engine_failure, fire_on_board));
}

TEST_F(AnEmergency, NamesTheCallsignOnTheTagAndRaisesTheAlarm) {
    // A slot's first flight is declared an emergency before its aircraft's first step.
    begin();
    const Aircraft& ac = arrivalWith(fuel);
    // The list must match as a whole, so a second notice within the 16 seconds fails too.
    const std::vector<std::string> notices = noticesOver(16);
    EXPECT_THAT(notices,
                testing::ElementsAre(ac.callsign + " is coming in low on fuel!  Give them priority!"));
    EXPECT_THAT(GameManager::newEmergencyTweet_string, testing::StartsWith(ac.callsign));
    EXPECT_EQ(ac.aircraftLabelEmrText->text, "EMR");
    EXPECT_EQ(shift->trafficRateHeaderText->text, "EMERGENCY");
    EXPECT_EQ(shift->trafficRateHeaderText->colour, colours::red);
}

TEST_F(AnEmergency, MarksTheTagAgainTwoSecondsOnButNotOnceItIsOver) {
    beginEmpty();
    Aircraft& ac = arrivalWith(fuel);
    // Wipes the mark made at the start, so that the text seen later can only come from the second
    // marking, between 1.9 and 2.1 seconds on.
    ac.aircraftLabelEmrText->text.clear();
    rig.wait(1.9f);
    EXPECT_EQ(ac.aircraftLabelEmrText->text, "");
    rig.wait(0.2f);
    EXPECT_EQ(ac.aircraftLabelEmrText->text, "EMR");

    ac.removeExpiredAircraft();
    Aircraft& next = arrivalWith(fuel);
    // As a collision would end it.
    shift->emergencyOver();
    // The emergency ended before the two seconds were up, and the wait of three goes past the
    // moment when the tag would be marked.
    next.aircraftLabelEmrText->text.clear();
    rig.wait(3);
    EXPECT_EQ(next.aircraftLabelEmrText->text, "");
}

TEST_F(AnEmergency, EndsWithItsFlightAndLeavesTheSlotsNextFlightAlone) {
    beginEmpty();
    Aircraft& ac = arrivalWith(hydraulic);
    ac.removeExpiredAircraft();
    EXPECT_FALSE(GameManager::emergencyInEffect);

    // The same address shows that the slot was used again, without which the rest of the test
    // would prove nothing.
    ASSERT_EQ(&arrivalWith(runway_excursion), &ac);
    ac.removeExpiredAircraft();
    EXPECT_FALSE(generator().preSetupInEffect());

    // A new emergency is running by the time that the first would have turned this flight round.
    ASSERT_EQ(&arrivalWith(fuel), &ac);
    ac.trafficJam();
    // Slow enough to keep the flight on its way throughout the 100 seconds watched below.
    ac.setSpeed(10);
    // Kept to show that the flight is still on the same path object, and so was not sent round.
    const Ref<AircraftPath> route = ac.aircraftPath;
    EXPECT_THAT(noticesOver(100), testing::Not(testing::Contains(testing::HasSubstr("hydraulic"))));
    EXPECT_EQ(ac.aircraftPath, route);
}

TEST_F(AnEmergency, HasTendersThatDriveUpSprayAndSendTheAircraftOn) {
    beginEmpty();
    Aircraft& ac = arrivalWith(engine_fire);
    ac.trafficJam();
    ASSERT_TRUE(rig.waitUntil([&] { return ac.flightPhase == FlightPhase::disabled; }, 200));
    const Vec3 scene = ac.transform().position();
    // The heading flattened to the ground, so that the places expected of the trucks lie level
    // with the aircraft.
    const Vec3 ahead = atHeight(headingVector(ac.heading), 0);
    // One truck stands 800 ahead and the other 800 behind, each within 8 units.
    EXPECT_THAT(tender().transform().position(), Near(scene + ahead * 800.0f, 8));
    EXPECT_THAT(shift->fireTruck2->transform().position(), Near(scene - ahead * 800.0f, 8));
    EXPECT_THAT(shift->passengerGroup1->transform().position(), Near(scene, 81));

    rig.wait(20);
    // In 20 seconds the truck has closed from 800 to 200, and sprays while the engine still burns.
    EXPECT_THAT(tender().transform().position(), Near(scene + ahead * 200.0f, 8));
    EXPECT_TRUE(tender().spray->playing() && ac.engine_fire->active());
    rig.wait(6);
    // The fire is out 26 seconds after the stop. By 46 the trucks are leaving and the aircraft
    // moves again, and by 76 they are out of sight.
    EXPECT_FALSE(ac.engine_fire->active());
    rig.wait(20);
    EXPECT_EQ(tender().fireTruckState, State::retreat);
    EXPECT_FALSE(GameManager::emergencyInEffect || tender().spray->playing() || ac.chutes[0]->active());
    EXPECT_GT(ac.speed, 0);
    rig.wait(30);
    EXPECT_EQ(tender().transform().position().y, FireTruck::hiddenHeight);
}

TEST_F(AnEmergency, CallsOffTheTendersWhenTheirAircraftIsHit) {
    beginEmpty();
    Aircraft& ac = place({0, 0, 0});
    // Setting the flag by hand calls the trucks without any emergency, so this tests the trucks
    // alone.
    ac.groundAssistanceRequired = true;
    rig.wait(20);
    ASSERT_EQ(tender().fireTruckState, State::attend);
    ac.removeExpiredAircraft();
    EXPECT_EQ(tender().fireTruckState, State::retreat);
    // Below the ground means that the passengers are hidden.
    EXPECT_LT(shift->passengerGroup1->transform().position().y, 0);
}

TEST_F(AnEmergency, HasTendersThatTurnBackForASecondCallAndStayInSight) {
    beginEmpty();
    Aircraft& first = place({0, 0, 0});
    first.groundAssistanceRequired = true;
    ASSERT_TRUE(rig.waitUntil([&] { return tender().fireTruckState == State::retreat; }, 60));
    rig.wait(20);
    // The trucks have been on their way back for 20 seconds, so the second call reaches them in
    // mid-retreat, from another place.
    place({5000, 0, 0}).groundAssistanceRequired = true;
    rig.wait(25);
    EXPECT_EQ(tender().fireTruckState, State::attend);
    EXPECT_GT(tender().transform().position().y, 0);
}

TEST_F(AnEmergency, SendsNoAircraftRoundAgainThatHasLandedMeanwhile) {
    beginEmpty();
    Aircraft& ac = *shift->spawnArrival();
    ac.trafficJam();
    ASSERT_TRUE(rig.waitUntil([&] { return ac.flightPhase == FlightPhase::landingRoll; }, 300));
    const Ref<AircraftPath> route = ac.aircraftPath;
    // Set up only once the aircraft is rolling out, when a new approach would make no sense; the
    // path must stay the same object.
    generator().emergencyPreSetup(ac, medical_issue);
    rig.wait(3);
    EXPECT_EQ(ac.aircraftPath, route);
}

TEST_F(AnEmergency, OfTheHydraulicsCannotLandTheAircraftAcrossTheRunway) {
    beginEmpty();
    Aircraft& ac = arrivalWith(hydraulic);
    const Waypoint& threshold = ac.aircraftPath->point(RoutePoint::threshold);
    // Puts the aircraft low over the threshold while its path has not brought it into line. It
    // must remain on final and not touch down there.
    ac.transform().setPosition({threshold.x, 30, threshold.z});
    rig.wait(10);
    EXPECT_EQ(ac.flightPhase, FlightPhase::final);
}

TEST_F(AnEmergency, OfTheHydraulicsSwingsTheAircraftAboutOnlyInTheAir) {
    beginEmpty();
    Aircraft& ac = arrivalWith(hydraulic);
    const float atFirst = ac.headingAssigned;
    rig.wait(26);
    const float swung = ac.headingAssigned;
    // The swing may go to either side, so only its size of 90 degrees is checked.
    EXPECT_NEAR(std::abs(turnBetween(atFirst, swung)), 90, 0.01f);

    // Taken out of the air by hand, with everything else left alone, so the heading can only hold
    // still because of this flag.
    ac.airborne = false;
    rig.wait(10);
    EXPECT_EQ(ac.headingAssigned, swung);
}

struct Case {
    EmergencyType type;
    bool departing;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// beside the one the fixture already has.
class EveryEmergency : public AnEmergency, public testing::WithParamInterface<Case> {};

TEST_P(EveryEmergency, RunsToItsEndUnderACarefulController) {
    const auto [type, departing] = GetParam();
    lab::PlayedShift played{rig, {.trafficRate = 1}};
    // Set before arrivalWith, which spawns through this pointer.
    shift = &played.controller();
    Aircraft& ac = departing ? slot(0) : arrivalWith(type);
    if (departing) {
        // The aircraft in the slot has to become a departure first, or the emergency would be
        // tried on an arrival.
        ASSERT_TRUE(played.play(10, [&] { return ac.isDeparture(); }));
        generator().emergencyPreSetup(ac, type);
    }

    // A flight ends well at its gate, in loading, or else by leaving play. The 900 seconds are
    // only a limit.
    ASSERT_TRUE(
        played.play(900, [&] { return ac.flightPhase == FlightPhase::loading || !ac.object().active(); }));
    // A crash is the one type whose aircraft is gone at the end.
    EXPECT_EQ(ac.object().active(), type != crash) << "all but one can be saved";
    EXPECT_EQ(generator().begun(), 1);
    EXPECT_FALSE(GameManager::emergencyInEffect || generator().preSetupInEffect());
    EXPECT_EQ(ac.aircraftLabelEmrText->text, "");
    EXPECT_EQ(Stats::sessionMishaps, 0);
}

std::vector<Case> allCases() {
    // Four kinds are tried in one direction only, and the seven below in both, which makes 4 + 14
    // = 18 cases.
    std::vector<Case> cases{{fuel, false}, {runway_excursion, false}, {birdstrike, true}, {blown_tire, true}};
    for (const EmergencyType type :
         {crash, cheetah, hydraulic, engine_fire, fire_on_board, medical_issue, engine_failure})
        cases.insert(cases.end(), {{type, false}, {type, true}});
    return cases;
}

// The direction is part of the name, as in crash_departing, because test names must differ and
// seven types occur twice.
INSTANTIATE_TEST_SUITE_P(, EveryEmergency, testing::ValuesIn(allCases()), [](const auto& each) {
    return std::string{nameOf(each.param.type)} + (each.param.departing ? "_departing" : "_arriving");
});

} // namespace
} // namespace zv
