/*
 * Checks how gates are handed out, queued for and given back, and how the arm, tug and bridge
 * follow. In these routes apron 1 has gates 1 to 5 and apron 2 has gates 6 to 9. An aircraft that
 * finds its apron full stops and waits, and a gate given back goes to the first in that apron's
 * queue.
 */
#include "aircraft/gate_height_script.h"
#include "aircraft/gate_manager.h"
#include "support/aircraft_fixture.h"

#include <gmock/gmock.h>

#include <set>

namespace zv {
namespace {

using testing::ElementsAre;

class Gates : public AircraftFixture {
protected:
    // Asks for the gate directly instead of flying to the apron. If none is free the aircraft
    // comes back with gate 0 and a place in the queue.
    Aircraft& askingForAGate(int apron = 1) {
        Aircraft& ac = arrival();
        ac.apron = apron;
        GateManager::assignAvailableGate(ac);
        return ac;
    }

    // Marks gates as taken with no aircraft on them, so nothing will give them back during the
    // test.
    static void take(std::initializer_list<int> gates) {
        for (const int gate : gates)
            GateManager::gate(gate).taken = true;
    }
};

TEST_F(Gates, AnyFreeGateOfTheApronMayBeGivenAndNoOther) {
    take({3, 5, 7});
    std::array<std::set<int>, 2> given;
    // Each apron gets 30 turns for its three free gates. With equal chances, a given gate would be
    // missed about five times in a million runs.
    for (std::size_t turn = 0; turn < 60; ++turn) {
        Aircraft& ac = askingForAGate(turn % 2 == 0 ? 1 : 2);
        given[turn % 2].insert(ac.gate);
        EXPECT_EQ(pointsAhead(ac).back(), "gateStop" + std::to_string(ac.gate));
        ac.makeGateAvailable();
    }
    EXPECT_THAT(given[0], ElementsAre(1, 2, 4));
    EXPECT_THAT(given[1], ElementsAre(6, 8, 9));
}

TEST_F(Gates, AFullApronServesItsQueueInOrderOfArrival) {
    take({1, 2, 3});
    Aircraft& at4 = parkedAt(4);
    Aircraft& at5 = parkedAt(5);
    const Aircraft& first = askingForAGate();
    const Aircraft& second = askingForAGate();

    // Gate 6 belongs to apron 2, so the queue of apron 1 must not move.
    parkedAt(6).makeGateAvailable();
    EXPECT_EQ(first.speed, 0);
    EXPECT_EQ(first.gate, 0) << "that gate is on the other apron";

    at5.makeGateAvailable();
    EXPECT_EQ(first.gate, 5);
    EXPECT_EQ(first.speedAssigned, 20);
    EXPECT_EQ(second.speedAssigned, 0);
    at4.makeGateAvailable();
    EXPECT_EQ(second.gate, 4);
}

TEST_F(Gates, LeavingPlayGivesUpTheGateItsEquipmentAndAPlaceInTheQueue) {
    take({1, 2, 3, 4, 5, 6, 7, 8});
    Aircraft& parked = parkedAt(9);
    Aircraft& first = askingForAGate(2);
    const Aircraft& second = askingForAGate(2);

    // The first in the queue goes before the gate is freed. Were it still queued, gate 9 would be
    // given to it and not to the second.
    first.removeExpiredAircraft();
    parked.removeExpiredAircraft();
    EXPECT_FALSE(GateManager::isWaiting(first));
    EXPECT_EQ(second.gate, 9);
    EXPECT_TRUE(armOf(9).open);
    EXPECT_FALSE(tugOf(9).serving);
}

TEST_F(Gates, TheTugLetsGoEvenIfAnotherGatesStopEndsThePushback) {
    Aircraft& ac = parkedAt(1);
    ac.assignTaxi(1);
    // Puts the stop that belongs to gate 2 in the path of the pushback from gate 1, so the push
    // ends at a point with another gate's number.
    ac.aircraftPath->setPoint(RoutePoint::pushbackStop2, ToyRoutes::stand(1) + Vec3{0, 0, 100});
    ASSERT_TRUE(runUntil([&] { return !ac.pushback; }));
    EXPECT_FALSE(GateManager::gate(1).taken);
    EXPECT_FALSE(tugOf(1).serving);
}

TEST_F(Gates, TheBridgeTiltsToTheDoorAndBackToRest) {
    Object& bridge = *shift.gateList[0];
    bridge.require<GateHeightScript>().neutralAngle = 10;
    Aircraft& ac = parkedAt(1, AircraftType::DH8);
    rig.wait(30);
    // Angles read back from 0 to 360, so 349 is a tilt of 11 degrees below level.
    EXPECT_NEAR(bridge.transform().localEulerAngles().x, 349, 0.1);
    ac.assignTaxi(1);
    rig.wait(30);
    EXPECT_NEAR(bridge.transform().localEulerAngles().x, 10, 0.1);
}

} // namespace
} // namespace zv
