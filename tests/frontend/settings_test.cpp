/*
 * Checks that a moved slider changes the running game and is remembered afterwards. SettingsTest
 * plays shifts with the panel that belongs to the shift, works the sliders by touch or by value,
 * and closes the panel to store them. The separate test at the end builds the start screen by
 * hand, where most changes wait until the screen is left. In both, a slider is found under
 * indexOf(setting), so the sliders must be in that order.
 */
#include "support/tower_fixture.h"

#include "engine/audio.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/rain.h"
#include "engine/scenes.h"
#include "frontend/settings/settings.h"
#include "frontend/settings/settings_at_start.h"

namespace zv {
namespace {

class SettingsTest : public TowerFixture {
protected:
    static Settings& panel() { return shift().object().require<Settings>(); }
    static Slider& slider(Setting setting) { return *panel().sliders[indexOf(setting)]; }
    // The channel is the position among the shift's AudioSource components, so it depends on their
    // order.
    static float volume(std::size_t channel) {
        return shift().object().getAll<AudioSource>()[channel]->volume;
    }

    /// By touch, to the end that it is not at.
    void flip(Setting setting) {
        // Aims two units inside the right edge at half height, because a tap on the very edge
        // could miss the slider.
        const Area area = slider(setting).object().require<Rect>().onScreen();
        rig->tap(Vec2{area.end().x - 2, area.centre().y});
    }

    // Holds for a shift in which every slider has been flipped, and equally for the next one,
    // where nothing has been touched yet.
    static void expectEverySettingFlipped() {
        EXPECT_EQ(GameManager::busyness, 10);
        EXPECT_EQ(panel().trafficRateText->text, "TRAFFIC RATE\n10");
        EXPECT_EQ(GameManager::aircraftLabelSetting, AicraftLabelSetting::clickOn);
        EXPECT_EQ(GameManager::swipeDirection, SwipeDirection::reverse);
        EXPECT_FALSE(GameManager::zorTweetsOn);
        EXPECT_EQ(shift().transform().position().y, 400);
        // The cab hangs 103.984 below the shift's own position, so it must have moved along with
        // it.
        EXPECT_FLOAT_EQ(shift().towerCab->transform().position().y, 400 - 103.984f);
        EXPECT_TRUE(shift().towerCab->active());
        EXPECT_EQ(main().rain->intensity, 0.4f);
        EXPECT_EQ(main().sun->intensity, 0.8f);
        EXPECT_EQ(atmosphere().fogMode, FogMode::linear);
        for (std::size_t channel = 0; channel < 4; ++channel)
            EXPECT_EQ(volume(channel), 1);
    }
};

TEST_F(SettingsTest, EverySliderActsAtOnceAndAgainInTheNextShift) {
    beginShift();
    ASSERT_TRUE(rig->tap("settingsButton"));
    for (const Setting setting : allSettings)
        flip(setting);
    ASSERT_TRUE(rig->tap("Settings/Panel/Close"));
    expectEverySettingFlipped();

    // No slider is touched in this shift; the effects must come from what the first one left
    // behind.
    beginShift();
    expectEverySettingFlipped();
}

TEST_F(SettingsTest, ClosingAnUntouchedPanelChangesNothing) {
    beginShift();
    ASSERT_TRUE(rig->tap("settingsButton"));
    ASSERT_TRUE(rig->tap("Settings/Panel/Close"));
    // Closing saves even when nothing was moved, so the values compared below are stored ones.
    ASSERT_TRUE(settingsHaveBeenSaved());
    for (const Setting setting : allSettings)
        EXPECT_EQ(valueOf(setting), defaultOf(setting)) << keyOf(setting);
}

TEST_F(SettingsTest, ModesThatSetTheirOwnTrafficRateKeepIt) {
    beginShift();
    // Puts a rate of 9 on record, which the next shift has to ignore in favour of the mode's own
    // 5.
    slider(Setting::trafficRate).setValue(9);
    panel().close();

    beginShift(GameMode::move100);
    EXPECT_EQ(GameManager::busyness, 5);

    beginShift(GameMode::buildingTraffic);
    // In this mode, moving the slider during the shift has no effect on the rate either.
    slider(Setting::trafficRate).setValue(2);
    EXPECT_EQ(GameManager::busyness, 5);
    ASSERT_TRUE(rig->tap("settingsButton"));
    // The row is pushed out to the left: even its right edge lies below 0.
    EXPECT_LT(requireObject("Settings/Panel/TrafficRate").require<Rect>().onScreen().end().x, 0);
}

TEST(SettingsAtStartTest, LeavingTheScreenAppliesTheSettingsAndStoresThem) {
    lab::Rig rig;
    resetGameState();
    // An empty scene is enough, but the name must be known for the screen to have somewhere to go.
    scenes().add("ChooseLevel", [] { return ScenePlan{}; });
    createObject("game").add<GameManager>();

    Object& root = createObject("screen");
    root.add<Rect>();
    auto& screen = root.add<SettingsAtStart>();
    screen.trafficRateText = root.add<Text>();
    for (const Setting setting : allSettings)
        screen.sliders[indexOf(setting)] = root.add<Slider>(Slider::Range{0, 10}, defaultOf(setting));
    rig.step();
    EXPECT_EQ(screen.trafficRateText->text, "TRAFFIC RATE\n5");

    // The game uses whole rates, so 2.5 plays as 2, while the store keeps 2.5 for the slider.
    screen.sliders[indexOf(Setting::trafficRate)]->setValue(2.5f);
    // Just short of 1 must still mean sun: the value is not rounded up.
    screen.sliders[indexOf(Setting::weather)]->setValue(0.999f);
    screen.sliders[indexOf(Setting::musicVolume)]->setValue(0.25f);
    // The music is heard at its new volume at once, but GameManager::musicVol keeps the old value
    // until the screen is left.
    screen.musicVolume();
    EXPECT_EQ(GameManager::musicAudioSource->volume, 0.25f);
    EXPECT_EQ(GameManager::musicVol, 1);

    screen.selectChooseLevel();
    // The change of scene takes effect in the step after the request.
    rig.step();
    EXPECT_EQ(scenes().current(), "ChooseLevel");
    EXPECT_EQ(GameManager::busyness, 2);
    EXPECT_EQ(GameManager::weather, Weather::sun);
    EXPECT_EQ(GameManager::musicVol, 0.25f);
    EXPECT_EQ(valueOf(Setting::trafficRate), 2.5f);
    EXPECT_EQ(rig.brokenSteps(), 0);
}

} // namespace
} // namespace zv
