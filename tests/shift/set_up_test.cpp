/*
 * Checks the state a shift is in right after `begin()`, and then how arrivals join it. What a test
 * writes to the store has to be there before `begin()`, which reads it. Several tests begin a
 * second shift in the same run, to see that it takes up new settings or carries nothing over from
 * the last.
 */
#include "aircraft/gate_equipment.h"
#include "aircraft/gate_manager.h"
#include "engine/store.h"
#include "routes/airfield/airfield_file.h"
#include "shift/airport_rules.h"
#include "support/near.h"
#include "support/shift_fixture.h"

namespace zv {
namespace {

using ShiftStart = ShiftFixture;

TEST_F(ShiftStart, EveryAirportParksItsDeparturesAtTheirBridges) {
    // Read by `indexOf(airport)`, so the numbers must keep the order of the airports.
    const int parked[] = {4, 4, 4, 4, 4, 4, 9, 6};
    for (const Airport airport : allAirports) {
        SCOPED_TRACE(nameOf(airport));
        begin({.airport = airport});
        ASSERT_EQ(shift->aircraftList.size(), 30u);
        ASSERT_EQ(inPlay(), parked[indexOf(airport)]);
        for (int i = 0; i < inPlay(); ++i) {
            const Aircraft& ac = slot(i);
            const plan::Frame& stand = airfieldOf(airport).stand(ac.gate)->frame;
            EXPECT_EQ(ac.flightPhase, FlightPhase::requestingTaxi);
            // The position lies off the stand by the door distance of the aircraft's type, so that
            // the door and not the aircraft's origin is at the bridge.
            EXPECT_THAT(onMap(ac.transform().position()),
                        Near(stand.at(-doorDistance(ac.aircraftType)), 0.1f));
            EXPECT_TRUE(GateManager::gate(ac.gate).taken);
        }
        for (int gate = 1; gate <= gateCount; ++gate) {
            const bool occupied = std::ranges::count(airportRules().parkedGates, gate) == 1;
            // Gates count from 1 and the list from 0. A bridge is open just where nobody is
            // parked.
            EXPECT_EQ(shift->gateList[gate - 1]->child("PivotArm").require<JetBridgeArm>().open, !occupied);
            // A closed gate counts as taken even though no aircraft stands there.
            EXPECT_EQ(GateManager::gate(gate).taken,
                      occupied || std::ranges::count(airportRules().closedGates, gate));
        }
    }
}

TEST_F(ShiftStart, TheTrafficRateComesFromTheSettingsUnlessTheModeSetsIt) {
    using enum GameMode;
    // Mode, saved rate and rate in use. Continuous play takes the saved rate up to 10, while the
    // other two start at 5 whatever was saved.
    const std::tuple<GameMode, float, float> cases[] = {
        {continuousPlay, 7, 7}, {continuousPlay, 14, 10}, {move100, 8, 5}, {buildingTraffic, 8, 5}};
    for (const auto& [mode, saved, used] : cases) {
        begin({.mode = mode, .trafficRate = saved});
        EXPECT_EQ(GameManager::busyness, used) << nameOf(mode);
    }
    // The limit is also written back to the store, where 14 becomes 10.
    begin({.mode = timeTrial, .trafficRate = 14});
    EXPECT_EQ(store().getFloat("trafficRate"), 10);
}

TEST_F(ShiftStart, StoredSettingsCountOnlyOnceTheyHaveBeenSavedAndTheCabStartsOff) {
    store().setFloat("weather", 1);
    store().setFloat("controlRoom", 1);
    begin();
    EXPECT_EQ(GameManager::weather, Weather::sun);

    // Without this flag the two values above are ignored. With it the weather counts, but the cab
    // stays off even though controlRoom is 1.
    store().setInt("settingsHaveBeenSaved", 1);
    begin();
    EXPECT_EQ(GameManager::weather, Weather::rain);
    EXPECT_FALSE(shift->towerCab->active());
}

TEST_F(ShiftStart, ANewShiftForgetsThePauseTheEmergencyAndTheFullScreenOfTheLast) {
    begin();
    shift->adjustScore(500);
    shift->pauseFunction();
    // These are static and outlive the shift, so the next `begin()` has to reset them.
    GameManager::fullScreenOn = GameManager::emergencyInEffect = true;
    begin();
    EXPECT_EQ(gameClock().rate(), 1);
    EXPECT_EQ(Stats::sessionScore, 0);
    EXPECT_FALSE(GameManager::fullScreenOn);
    EXPECT_FALSE(GameManager::emergencyInEffect);
}

TEST_F(ShiftStart, ArrivalsKeepComingAtARateThatIsNotAWholeNumber) {
    begin();
    GameManager::busyness = 9.5f;
    // The first arrival joins the four parked aircraft within this time, which makes five.
    rig.wait(1.1f);
    EXPECT_EQ(inPlay(), 5);
    rig.wait(10);
    EXPECT_EQ(inPlay(), 5) << "the interval is at least 10.5 s";
    rig.wait(20);
    EXPECT_GE(inPlay(), 6);
}

TEST_F(ShiftStart, AFullPoolBringsNoMore) {
    begin();
    // Slots 0 to 3 hold the parked aircraft, so arrivals fill the pool in order from slot 4. Once
    // it is full the result is null, and a caller has to allow for that.
    for (int i = 4; i < KingstonJamaica::numPlanes; ++i)
        EXPECT_EQ(shift->spawnArrival(), &slot(i));
    EXPECT_EQ(shift->spawnArrival(), nullptr);
}

TEST_F(ShiftStart, TheTowerAtLosAngelesStandsAtTheStoredHeight) {
    // A stored 0.75 puts the tower at 300, and the cab must move with it, 2 lower.
    store().setFloat("towerHeight", 0.75f);
    begin({.airport = Airport::LosAngeles});
    EXPECT_EQ(shift->transform().position().y, 300);
    EXPECT_EQ(shift->towerCab->transform().position().y, 298);
}

} // namespace
} // namespace zv
