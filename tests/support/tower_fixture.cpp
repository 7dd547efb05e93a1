/*
 * Keeps one rig at a time for a test and checks it for broken steps at the end of its life,
 * whether another rig replaces it or the test ends.
 */
#include "support/tower_fixture.h"

#include "engine/scenes.h"
#include "scenes/scenes.h"

namespace zv {

TowerFixture::~TowerFixture() {
    EXPECT_EQ(rig->brokenSteps(), 0);
}

void TowerFixture::powerOn(Int2 screenSize) {
    if (rig) {
        // This has to come before `emplace`, which destroys the old rig and its count with it.
        EXPECT_EQ(rig->brokenSteps(), 0);
    }
    rig.emplace(EngineSetup{.windowSize = screenSize});
    resetGameState();
    addGameScenes();
}

void TowerFixture::beginShift(GameMode mode, Airport airport) {
    GameManager::gameMode = mode;
    rig->load(nameOf(airport));
    rig->wait(2);
}

// An aircraft's place in the pool is also its index among the scope's targets.
Image& TowerFixture::targetOf(const Aircraft& aircraft, const RadarScope& scope) {
    return scope.target(static_cast<std::size_t>(aircraft.arrayPos));
}

Aircraft& TowerFixture::aircraftIn(FlightPhase phase) {
    for (const Ref<Aircraft>& aircraft : shift().aircraftScriptList)
        if (aircraft->object().active() && aircraft->flightPhase == phase)
            return *aircraft;
    throwMissing(nameOf(phase));
}

} // namespace zv
