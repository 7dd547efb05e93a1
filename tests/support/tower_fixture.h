/// A real airport scene with a player's hands on it. The test fails if any step breaks.
#pragma once

#include "aircraft/aircraft.h"
#include "engine/graphics/camera.h"
#include "engine/store.h"
#include "lab/rig.h"
#include "presentation/radar/radar_scope.h"
#include "shift/kingston_jamaica.h"
#include "shift/main.h"
#include "state/game_manager.h"
#include "support/on_screen.h"

#include <gtest/gtest.h>

#include <optional>

namespace zv {

class TowerFixture : public ::testing::Test {
protected:
    TowerFixture() { powerOn({1280, 720}); }
    ~TowerFixture() override;

    /// Starts afresh on another screen, with an empty store.
    void powerOn(Int2 screenSize);
    /// Loads the scene, and waits until the radars have been once round the pool.
    void beginShift(GameMode mode = GameMode::continuousPlay, Airport airport = Airport::KingstonJamaica);

    static KingstonJamaica& shift() { return requireObject("TowerCam").require<KingstonJamaica>(); }
    static Main& main() { return *Main::instance; }
    static RadarScope& radar() { return requireObject("NewRadarPanel").require<RadarScope>(); }
    static RadarScope& groundRadar() { return requireObject("NewAsdePanel").require<RadarScope>(); }
    static Image& targetOf(const Aircraft& aircraft, const RadarScope& scope);
    /// The first aircraft in play that is in this phase. Throws if there is none.
    static Aircraft& aircraftIn(FlightPhase phase);

    std::optional<lab::Rig> rig;
};

} // namespace zv
