/*
 * Puts scenery components on a bare object, lets time run, and checks where they move it, when
 * they show it and how they turn it. The fixture's tests share that object and choose weather and
 * airport through GameManager, whose values outlast a test and are reset at its end. The last test
 * works with a studio camera and judges fog and a drawn line by the pixels of a captured picture.
 */
#include "art/scenery/people.h"
#include "engine/animation.h"
#include "engine/clock.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/ribbons.h"
#include "engine/scenes.h"
#include "lab/studio.h"
#include "presentation/scenery/lightning.h"
#include "presentation/scenery/scene_aids.h"
#include "presentation/scenery/shadow_controller.h"
#include "presentation/scenery/wind.h"
#include "state/game_manager.h"

#include <gtest/gtest.h>

#include <set>

namespace zv {
namespace {

class Scenery : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the rig can still be asked whether any
    // step of the test broke.
    ~Scenery() override {
        EXPECT_EQ(rig.brokenSteps(), 0);
        resetGameState();
    }

    // Members are made in this order, so the rig is up before createObject runs.
    lab::Rig rig;
    Object& object = createObject("object");
};

TEST_F(Scenery, WindSockWandersWithinItsRangeEvenInAPause) {
    auto& wind = object.add<Wind>(1);
    wind.setParams(133, 113, 93);
    gameClock().setRate(0);
    // The bounds start crossed, so the first angle read replaces both. The exact comparisons below
    // need the sock to reach each end of its range, which is why it gets so many steps.
    Vec3 least{360}, most{0};
    for (int step = 0; step < 30000; ++step) {
        rig.step();
        least = glm::min(least, object.transform().localEulerAngles());
        most = glm::max(most, object.transform().localEulerAngles());
    }
    EXPECT_EQ(least, Vec3(0, 93, 0));
    EXPECT_EQ(most, Vec3(8, 133, 0));

    // Across north: 325 to 5.
    wind.setParams(5, 345, 325);
    // Over north the range is two pieces, 325 to 360 and 0 to 5, so least and most would say
    // nothing. The flags show that both pieces are visited; a heading of 355 sets neither.
    bool eastOfNorth = false;
    bool westOfNorth = false;
    for (int step = 0; step < 30000; ++step) {
        rig.step();
        const float heading = object.transform().localEulerAngles().y;
        ASSERT_TRUE(heading >= 325 - 0.01f || heading <= 5.01f) << heading;
        eastOfNorth = eastOfNorth || heading < 4;
        westOfNorth = westOfNorth || (heading > 326 && heading < 350);
    }
    EXPECT_TRUE(eastOfNorth);
    EXPECT_TRUE(westOfNorth);
}

TEST_F(Scenery, LightningFlashesInPairsUntilItFindsDryWeather) {
    GameManager::weather = Weather::rain;
    object.add<Lightning>(1);
    // The object must be hidden before the timing starts, or the first wait for it to show would
    // end at once.
    rig.step();
    // Gives the game time that passed. If the state never comes, the wait gives up after 100
    // seconds and returns about that, which the last check relies on.
    const auto secondsUntil = [this](bool shown) {
        const float from = gameClock().time();
        rig.waitUntil([&] { return object.active() == shown; }, 100);
        return gameClock().time() - from;
    };
    EXPECT_NEAR(secondsUntil(true), 19.5f, 9.6f);
    // The first flash is already showing, so off, on, off completes the pair: 0.07 seconds lit,
    // 0.13 dark, 0.07 lit.
    for (const auto& [shown, delay] : {std::pair{false, 0.07f}, {true, 0.13f}, {false, 0.07f}})
        EXPECT_NEAR(secondsUntil(shown), delay, 0.02f);
    EXPECT_NEAR(secondsUntil(true), 29.5f, 9.9f);

    GameManager::weather = Weather::sun;
    // The gap between pairs is at most 39.4 seconds, so within 40 the next flash falls due in dry
    // weather. That ends the lightning for good, and the returning rain does not bring it back.
    rig.wait(40);
    GameManager::weather = Weather::rain;
    EXPECT_GT(secondsUntil(true), 99);
}

TEST_F(Scenery, ShadowLiesLevelBelowABankingAircraft) {
    const Transform& shadow = object.addChild("shadow").transform();
    object.add<ShadowController>();
    object.transform().setPosition({10, 400, 20});
    object.transform().setEulerAngles({-5, 70, 20});
    // The shadow keeps the aircraft's x and z but takes its height from the airport, so the
    // aircraft's 400 must not show in it.
    for (const auto& [airport, height] : {std::pair{Airport::Boston, 4.5f}, {Airport::Vancouver, -1.8f}}) {
        GameManager::airport = airport;
        rig.step();
        EXPECT_LT(glm::distance(shadow.position(), Vec3{10, height, 20}), 0.01f);
        EXPECT_LT(angleBetween(shadow.up(), axisY), 1);
    }
}

TEST_F(Scenery, CrowdIdlesOutOfStep) {
    const Object& crowd = addCrowd(object, Vec3{0}, 0, {80, 20});
    rig.wait(5);
    // A crowd moving in step would leave a single moment in the set.
    std::set<float> moments;
    for (const Animation* member : crowd.getAllBelow<Animation>()) {
        EXPECT_EQ(member->playing()->name, "idle");
        moments.insert(member->time);
    }
    EXPECT_GT(moments.size(), 5u);
}

TEST(SceneAids, AllWorkInOneScene) {
    lab::Studio studio{{160, 90}};
    studio.addDaylight();
    atmosphere().fogDensity = 0.01f;
    Object& camera = studio.aim(Vec3{0}, axisZ).object();
    camera.add<ForceFrameRate>();
    EXPECT_EQ(screen().targetFrameRate, 30);

    Object& gate = scenes().root().addChild("gate", {0, 0, 500});
    gate.add<Animation>(
        std::vector<AnimationClip>{{"rise", 0.5f, {{}, {.offset = {0, 150, 0}}}}, {"fall", 0.5f, {{}, {}}}});
    gate.add<Animator>().triggers = {{"open", "rise"}, {"close", "fall"}};
    gate.add<control>();

    // The line crosses the middle of the picture while the gate is down.
    Object& wire = createObject("wire");
    wire.add<Line>().colour = colours::red;
    auto& line = wire.add<DrawLine>();
    // The post is at x -300 and the gate's tip at 300, both 500 deep, so the line's middle is the
    // picture's. Raising the gate by 150 lifts that middle by 75, out of the pixel that is
    // sampled.
    line.origin = scenes().root().addChild("post", {-300, 0, 500});
    line.destination = gate.addChild("tip", {300, 0, 0});

    const auto seesTheLine = [&] {
        // One second is longer than either half-second clip, so the gate has come to rest before
        // the capture.
        studio.wait(1);
        const Picture picture = studio.capture();
        const Rgba8 middle = picture.at(picture.size.x / 2, picture.size.y / 2);
        return middle.r > 200 && middle.b < 80;
    };
    EXPECT_FALSE(seesTheLine());
    camera.add<NoFog>();
    EXPECT_TRUE(seesTheLine());
    // NoFog clears the view of its own camera, while the scene's fog setting stays on.
    EXPECT_TRUE(atmosphere().fog);
    studio.pressKey(Key::digit1);
    EXPECT_FALSE(seesTheLine());
    studio.pressKey(Key::digit2);
    EXPECT_TRUE(seesTheLine());
    EXPECT_EQ(studio.brokenSteps(), 0);
}

} // namespace
} // namespace zv
