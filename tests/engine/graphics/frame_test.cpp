/*
 * Renders small scenes through the real engine into a renderer that merely keeps the frame, and
 * checks what was put into it: draws, instances, effect vertices and lighting. A test arranges
 * objects in front of the fixture's camera, steps the rig if something must move or age, and calls
 * `view()` or `views()`, which draw a frame and return its contents. Each such call draws anew, so
 * a reference from an earlier call must not be relied on after a later one.
 */
#include "engine/clock.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/rain.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/ribbons.h"
#include "lab/rig.h"
#include "support/shapes.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

struct FrameKeeper : Renderer {
    // The frame is copied, so that a test can read it after the engine has finished drawing.
    void draw(const Frame& drawn, const Overlay& /*overlay*/) override { frame = drawn; }
    Frame frame;
};

/// The camera stands at the origin and looks north, and the view is as high as it is far.
class FrameTest : public testing::Test {
protected:
    // Half the view's height is tan(atan(0.5)) = 0.5 of the distance, so at 1000 the view is 1000
    // high. The tests below take their distances and spans from this.
    FrameTest() { camera.fieldOfView = 2 * std::atan(0.5f) * radToDeg; }

    const std::vector<View>& views() {
        rig.engine().draw();
        return keeper.frame.views;
    }
    const View& view() { return views().front(); }
    // A sprite is a quad of four corners. This counts those of the first view only.
    std::size_t sprites() { return view().effects.vertices.size() / 4; }

    // Declared before the rig, which holds its address until it is destroyed.
    FrameKeeper keeper;
    lab::Rig rig{{.renderer = &keeper}};
    Camera& camera = createObject("camera").add<Camera>();
};

TEST_F(FrameTest, DrawsWhatSharesAMeshTogetherAndSkipsWhatCannotBeSeen) {
    const SharedMesh mesh = cube(10);
    show(mesh, {0, 0, 1000});
    show(cube(10), {0, 0, 500});
    show(mesh, {892, 0, 1000}, {.tint = colours::red}); // Only its corner is in view.
    // In turn: behind the camera, beyond the side (at 1000 half the width of a 16 by 9 view is
    // 889), above the top (half the height is 500), and too far away.
    for (const Vec3 unseen : {Vec3{0, 0, -100}, {1000, 0, 1000}, {0, 600, 1000}, {0, 0, 61000}})
        show(mesh, unseen);
    show(mesh, {0, 0, 100}).setEnabled(false);
    show(mesh, {0, 0, 100}).object().setActive(false);
    show(mesh, {0, 0, 100}).object().layer = Layer::Radar;

    const View& seen = view();
    ASSERT_EQ(seen.draws.size(), 2u);
    EXPECT_EQ(seen.draws[0].instanceCount, 1u) << "the nearest comes first";
    // The tint belongs to the instance, so the red cube shares a draw with the untinted one.
    EXPECT_EQ(seen.draws[1].instanceCount, 2u);
    EXPECT_EQ(seen.instances.back().tint, colours::red);
}

TEST_F(FrameTest, OfAMergedMeshOnlyWhatFacesTheEyeAndIsNearTheViewIsDrawn) {
    // Eight boxes fill three patches exactly.
    MeshBuilder town;
    for (const float x : {0.0f, 5000.0f})
        for (float box = 0; box < 8; ++box)
            town.box({x, 0, 500 + 20 * box}, Vec3{10});
    MeshRenderer& renderer = show(town.finish());
    // Of the boxes straight ahead only the face towards the eye is drawn, 2 triangles or 6 indices
    // each. The eight at x = 5000 lie outside the view.
    EXPECT_EQ(view().draws.at(0).indexCount, 8u * 6);
    // Mirroring turns the triangles' winding round, so the choice of facing sides has to allow for
    // it. The distant boxes land at -5000, still out of view.
    renderer.transform().setLocalScale({-1, 1, 1});
    EXPECT_EQ(view().draws.at(0).indexCount, 8u * 6);
    renderer.material.twoSided = true;
    // Now the far sides may be seen too, so the boxes ahead are drawn whole: 12 triangles, 36
    // indices each.
    EXPECT_EQ(view().draws.at(0).indexCount, 8u * 36);
}

TEST_F(FrameTest, AMeshAndItsShadowGiveWayWithDistance) {
    const SharedMesh plain = cube(100);
    MeshRenderer& shape = show(cube(100));
    // The limits are shares of the view's height. A cube of side 100 has a bounding sphere 173
    // across, which is 0.115 of the view at 1500, 0.087 at 2000 and 0.019 at 9000. So it passes
    // first the limit for the plain mesh and then the one for nothing at all.
    shape.simpler = {{0.1f, plain}, {0.02f, nullptr}};
    shape.shadowCaster = plain;

    shape.transform().setPosition({0, 0, 1500});
    EXPECT_EQ(view().draws.at(0).mesh, shape.mesh);
    shape.transform().setPosition({0, 0, 2000});
    EXPECT_EQ(view().draws.at(0).mesh, plain);
    EXPECT_EQ(view().draws.at(1).pass, Pass::shadow);
    shape.transform().setPosition({0, 0, 9000});
    EXPECT_TRUE(view().draws.empty());
}

TEST_F(FrameTest, OnlyAFarThingIsEnlargedToItsLeastSpan) {
    MeshRenderer& shape = show(cube(10), {0, 0, 100});
    shape.leastSpan = 0.01f;
    // At 100 the least span is 0.01 * 100 = 1, which the cube exceeds, so its scale stays 1.
    EXPECT_FLOAT_EQ(view().instances.at(0).rows[0].x, 1);
    shape.transform().setPosition({0, 0, 20000});
    // At 20000 the least span is 200, and the scale must bring the diameter of the bounding sphere
    // up to it.
    EXPECT_NEAR(view().instances.at(0).rows[0].x * 2 * shape.mesh->radius, 200, 0.1);
}

TEST_F(FrameTest, GlassIsDrawnFarthestFirstEvenWhereThatSplitsABatch) {
    const SharedMesh pane = cube(10);
    show(pane, {0, 0, 100}, {.blend = Blend::alpha});
    show(pane, {0, 0, 300}, {.blend = Blend::alpha});
    show(cube(10), {0, 0, 200}, {.blend = Blend::alpha});
    std::vector<float> depths;
    for (const Instance& instance : view().instances)
        depths.push_back(instance.rows[2].w);
    EXPECT_EQ(depths, (std::vector<float>{300, 200, 100}));
}

TEST_F(FrameTest, ACameraMayChangeTheAirForItsOwnViewAlone) {
    struct Clearing : Component {
        void beforeRender() override { atmosphere().fog = false; }
        void afterRender() override { atmosphere().fog = true; }
    };
    createObject("air").add<Atmosphere>();
    Object& under = createObject("under");
    // The lower depth is drawn first, so this camera's view is number 0 and the fixture's is
    // number 1. The second would lose its fog if `afterRender` came too late.
    under.add<Camera>().depth = -1;
    under.add<Clearing>();

    EXPECT_EQ(views().at(0).lighting.visibility(25000), 1);
    EXPECT_NEAR(views().at(1).lighting.visibility(25000), std::exp(-1.0f), 1e-3);
}

TEST_F(FrameTest, ParticlesComeAtTheirRateStandStillInAPauseAndLiveOutTheirLives) {
    Object& chimney = createObject("chimney");
    chimney.transform().setPosition({0, 0, 500});
    auto& smoke = chimney.add<ParticleEffect>(
        std::vector<Emitter>{{.burst = 5, .rate = 20, .lifetime = {2, 2}, .speed = {10, 10}}});
    rig.wait(1);
    EXPECT_EQ(sprites(), 0u);

    smoke.play();
    rig.wait(1.02f);
    // The burst of 5 and 20 * 1.02 = 20.4, of which 20 have come out.
    EXPECT_EQ(sprites(), 25u);
    EXPECT_NEAR(smoke.particles().front().position.y, 10, 0.2);
    gameClock().setRate(0);
    // Far longer than a lifetime of 2 seconds, so particles that aged in a pause would be gone.
    rig.wait(5);
    EXPECT_EQ(sprites(), 25u);

    gameClock().setRate(1);
    smoke.stop();
    rig.wait(0.5f);
    // The oldest are now about 1.5 seconds old. After a further 1.6 even the youngest has passed
    // 2.
    EXPECT_EQ(sprites(), 25u);
    rig.wait(1.6f);
    EXPECT_EQ(sprites(), 0u);
}

TEST_F(FrameTest, AnEffectIsClearedByHidingAndMayPlayWheneverItIsShown) {
    Object& spark = createObject("spark");
    auto& effect = spark.add<ParticleEffect>(std::vector<Emitter>{{.burst = 3}});
    effect.playWhenShown = true;
    for (int time = 0; time < 2; ++time) {
        spark.setActive(true);
        rig.step(2);
        EXPECT_EQ(effect.particles().size(), 3u);
        spark.setActive(false);
        rig.step();
        EXPECT_TRUE(effect.particles().empty());
    }
    spark.setActive(true);
    // Nothing calls `stop()`: a shown effect that has spent itself must report its end.
    rig.wait(1.1f);
    EXPECT_FALSE(effect.playing());
}

TEST_F(FrameTest, SmokeIsSpreadAlongATravelButNotAlongALeap) {
    Object& jet = createObject("jet");
    // At 60 steps a second this is about 4 particles a step, enough to see whether they are spread
    // between the two places.
    auto& smoke = jet.add<ParticleEffect>(std::vector<Emitter>{{.rate = 250}});
    smoke.play();
    rig.step();
    const auto countBetween = [&](float from, float to) {
        return std::ranges::count_if(smoke.particles(), [&](const Particle& particle) {
            return particle.position.x > from && particle.position.x < to;
        });
    };
    jet.transform().translate({10, 0, 0});
    rig.step();
    EXPECT_GE(countBetween(0.1f, 9.9f), 3);
    // A jump this long in one step counts as a change of place, so no smoke may be laid between
    // the ends.
    jet.transform().translate({5000, 0, 0});
    rig.step();
    EXPECT_EQ(countBetween(11, 5009), 0);
}

TEST_F(FrameTest, ATrailReachesBackAsFarAsItsTime) {
    Object& boat = createObject("boat");
    boat.transform().setPosition({-100, -10, 500});
    boat.add<Trail>().time = 1;
    for (int step = 0; step < 200; ++step) {
        boat.transform().translate(axisX);
        rig.step();
    }
    const auto& corners = view().effects.vertices;
    ASSERT_FALSE(corners.empty());
    // The boat went from -100 to 100 at 1 a step. A trail of 1 second covers the last 60 steps, so
    // it begins near 40 and ends at the boat.
    EXPECT_NEAR(corners.front().position.x, 40, 5);
    EXPECT_NEAR(corners.back().position.x, 100, 0.01);
}

TEST_F(FrameTest, RainFallsAroundTheCameraItFollowsOrElseTheMainOne) {
    Camera& inset = createObject("inset").add<Camera>();
    inset.depth = 1;
    inset.viewport.size = Vec2{0.5f};
    Rain& rain = createObject("rain").add<Rain>();
    rain.follow = inset;
    EXPECT_TRUE(views().at(1).effects.vertices.empty());

    rain.intensity = 0.4f;
    EXPECT_GT(views().at(1).effects.vertices.size(), 400u);
    // This is the first view, the main camera's: rain that follows the inset does not appear
    // there.
    EXPECT_EQ(sprites(), 0u);
    inset.setEnabled(false);
    EXPECT_GT(sprites(), 100u);
}

} // namespace
} // namespace zv
