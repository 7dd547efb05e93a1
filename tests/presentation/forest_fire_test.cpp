/*
 * Plays shifts in the fire modes and checks the flames, the extra aircraft, the warnings and the
 * end of the shift. light() begins a shift, fire() finds the fire on the shift's object, and the
 * tests set fireIntensity directly to reach a state quickly. Time then has to pass in the rig
 * before the shift reacts.
 */
#include "presentation/fire/forest_fire.h"

#include "aircraft/aircraft_path.h"
#include "engine/scenes.h"
#include "engine/store.h"
#include "engine/ui/text.h"
#include "support/shift_fixture.h"

namespace zv {
namespace {

using enum AircraftType;

class TheForestFire : public ShiftFixture {
protected:
    // The step after begin() lets the new shift run once before anything is counted.
    void light(GameMode mode, TrafficPattern pattern = TrafficPattern::PatternA) {
        begin({.airport = Airport::Castlegar, .pattern = pattern, .mode = mode});
        rig.step();
    }
    ForestFire& fire() const { return shift->object().require<ForestFire>(); }
    // The list also holds flames that are out, so just the active ones count.
    auto flames() const {
        return std::ranges::count_if(fire().fireList,
                                     [](const Ref<Object>& flame) { return flame->active(); });
    }
};

TEST_F(TheForestFire, BurnsOnlyInTheFireModesWhichAddFiveFighters) {
    for (const auto& [mode, burning, aircraft] : {std::tuple{GameMode::timeTrial, 0, 30u},
                                                  {GameMode::fire, 15, 35u},
                                                  {GameMode::largeFire, 40, 35u}}) {
        light(mode);
        EXPECT_EQ(flames(), burning);
        EXPECT_EQ(shift->aircraftScriptList.size(), aircraft);
    }
    EXPECT_EQ(slot(32).gate, 8);
    EXPECT_THAT(slot(32).callsign, testing::StartsWith("FIF"));
    EXPECT_EQ(slot(34).aircraftPath->path, "Dep_34_F");
    EXPECT_EQ(slot(34).aircraftPath->waypointList.front()->name, "turn2");
    light(GameMode::fire, TrafficPattern::PatternB);
    EXPECT_EQ(slot(33).aircraftPath->waypointList.front()->name, "turn5");
}

TEST_F(TheForestFire, ThreatensTheTownOnceUntilItHasBeenBeatenBack) {
    light(GameMode::largeFire);
    // Counts the warnings among the notices that appear while the given seconds pass.
    const auto warnings = [this](float seconds) {
        return std::ranges::count(noticesOver(seconds), "The forest fire is consuming the town!");
    };
    EXPECT_EQ(warnings(70), 1);
    EXPECT_EQ(fire().fireIntensity, 40);
    // Falling to 29 arms the warning again. The two seconds let the fire notice before it is back
    // at 40, where it had warned once in 70 seconds.
    fire().fireIntensity = 29;
    rig.wait(2);
    fire().fireIntensity = 40;
    EXPECT_EQ(warnings(15), 1);
}

TEST_F(TheForestFire, EndsTheShiftWhenTheLastDropPutsItOut) {
    light(GameMode::fire);
    // While the fire burns the result cannot be submitted: the button is hidden, and even a direct
    // call loads no scene.
    shift->openQuitPopup();
    EXPECT_FALSE(shift->GameOver_SubmitButton->active());
    shift->quitSceneAndSubmit();
    EXPECT_FALSE(scenes().loading());
    shift->closeQuitPopup();

    // Small enough that two drops leave a single flame and the third puts it out.
    fire().fireIntensity = 3.6f;
    fire().decreaseFire(DC10);
    fire().decreaseFire(DC6);
    EXPECT_EQ(flames(), 1);
    // 124.5 seconds are 2 minutes and 4.5 seconds, rounded up to 5 both in the stored record and
    // in the text.
    Stats::sessionTimeElapsed = 124.5f;
    fire().decreaseFire(BER2);
    rig.wait(8);
    EXPECT_EQ(flames(), 0);
    EXPECT_EQ(shift->outcome(), KingstonJamaica::Outcome::success);
    EXPECT_EQ(store().getString("regFireExtinguishString"), "2:05");
    EXPECT_EQ(shift->gameOverFeedbackText->text, "You extinguished the fire in \n2 minutes, 5 seconds.");
}

} // namespace
} // namespace zv
