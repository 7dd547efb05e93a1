/*
 * Checks the mathematics of space: rotations, transforms under parents, camera projection, falling
 * bodies, animations and the geometry of outlines. The expected values are worked out by hand or
 * by a second route, such as the camera's matrices or the sum of triangle areas. Tests that need
 * objects or time use the rig of `SpaceTest`, and the rest call plain functions.
 */
#include "engine/animation.h"
#include "engine/chance.h"
#include "engine/geometry.h"
#include "engine/graphics/camera.h"
#include "engine/rigid_body.h"
#include "lab/rig.h"
#include "support/near.h"

namespace zv {
namespace {

class SpaceTest : public testing::Test {
protected:
    lab::Rig rig;
};

TEST(Rotations, ApplyRollThenPitchThenYawAndReadBackWithinAFullTurn) {
    EXPECT_THAT(fromEuler({0, 90, 0}) * axisZ, Near(axisX, 1e-6));
    EXPECT_THAT(fromEuler({90, 0, 0}) * axisZ, Near(-axisY, 1e-6));
    // The roll takes x to y, the pitch takes y to z and the yaw takes z back to x. Another order
    // would end elsewhere.
    EXPECT_THAT(fromEuler({90, 90, 90}) * axisX, Near(axisX, 1e-6));
    EXPECT_THAT(toEuler(fromEuler({-10, -20, 390})), Near(Vec3(350, 340, 30), 1e-3));
    // Looking straight down, yaw and roll turn about the same line, so only their difference can
    // be read back: 50 - 20 = 30, given as yaw with no roll.
    EXPECT_THAT(toEuler(fromEuler({90, 50, 20})), Near(Vec3(90, 30, 0), 1e-3));
    EXPECT_THAT(toEuler(lookRotation({-1, 1, 0})), Near(Vec3(315, 270, 0), 1e-3));
    // Adding 360 to so small a negative number rounds to 360 itself, which must still come out as
    // 0.
    EXPECT_EQ(wrapDegrees(-1e-6f), 0);
    EXPECT_EQ(wrapDegrees(360), 0);
}

TEST_F(SpaceTest, APositionReadsBackExactlyUnderAnyParentAndThroughAnyTurn) {
    Object& parent = createObject("parent");
    parent.transform().setEulerAngles({10, 33, 5});
    parent.transform().setLocalScale({1.7f, 0.3f, 2});
    Transform& child = parent.addChild("child").transform();

    const Vec3 place{4883.5f, 6.8f, -5237.1f};
    child.setPosition(place);
    child.rotateLocal(axisY, 12);
    // Exact on purpose. Floats near 5000 lie about 0.0005 apart, so a trip through the turned and
    // unevenly scaled parent and back would be likely to alter the last digits.
    EXPECT_EQ(child.position(), place);

    parent.transform().translate({1, 2, 3});
    EXPECT_THAT(child.position(), Near(place + Vec3(1, 2, 3), 0.01));
}

TEST_F(SpaceTest, ANewParentKeepsEitherPlacement) {
    Object& parent = createObject("top").addChild("parent", {10, 0, 0}, {0, 90, 0});
    parent.transform().setLocalScale(Vec3{2});
    Object& inWorld = createObject("a").addChild("child", {0, 0, 1});
    Object& inParent = createObject("b").addChild("child", {0, 0, 1});
    inWorld.setParent(parent, Keep::world);
    inParent.setParent(parent, Keep::local);

    // Its place, heading and size in the world were kept, so the point one ahead of (0, 0, 1) is
    // still (0, 0, 2).
    EXPECT_THAT(inWorld.transform().toWorld(axisZ), Near(Vec3(0, 0, 2), 1e-4));
    // Here the numbers are kept and now count from the parent: (0, 0, 2) doubles to 4, the yaw of
    // 90 turns z into x, and the parent stands at 10, which makes 14.
    EXPECT_THAT(inParent.transform().toWorld(axisZ), Near(Vec3(14, 0, 0), 1e-4));
    parent.parent()->setActive(false);
    EXPECT_FALSE(inWorld.shown());
}

TEST_F(SpaceTest, ACameraProjectsToThePixelsThatItsMatricesDraw) {
    auto& camera = createObject("top").addChild("camera", {5, 50, -20}, {20, 40, 0}).add<Camera>();
    camera.viewport = {{0.5f, 0}, {0.5f, 0.5f}};
    const Vec3 point{120, 0, 90};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * Vec4{point, 1};
        // The inset fills the lower right quarter of a 1280 by 720 screen, so its centre is (960,
        // 180) and half its size is (320, 180). Dividing by w brings the clip position into -1 to
        // 1.
        EXPECT_THAT(Vec2{camera.worldToScreen(point)},
                    Near(Vec2(960, 180) + Vec2{clip} / clip.w * Vec2(320, 180), 0.01));
    }
    // A point behind the camera still projects somewhere, and the negative z is what tells it
    // apart.
    EXPECT_LT(camera.worldToScreen(-point).z, 0);
    EXPECT_EQ(Camera::findMain(), nullptr) << "an inset is not the main camera";
}

TEST_F(SpaceTest, AThrownPieceFliesOnAndComesToRestOnTheGround) {
    auto& body = createObject("top").addChild("piece", {0, 300, 0}).add<RigidBody>();
    body.velocity = {0, 0, 160};
    body.spin = {90, 20, 0};
    body.restHeight = 4;
    rig.wait(14);
    const Mat4 resting = body.transform().matrix();
    rig.wait(1);
    // Equal to the bit: a piece at rest must not creep or keep turning.
    EXPECT_EQ(body.transform().matrix(), resting);
    EXPECT_EQ(body.transform().position().y, 4);
    EXPECT_GT(body.transform().position().z, 300);
}

TEST_F(SpaceTest, AnAnimationLoopsOrHoldsItsLastPose) {
    Object& door = createObject("top").addChild("door", {0, 1, 0});
    auto& animation =
        door.add<Animation>(std::vector<AnimationClip>{{"slide", 2, {{}, {.offset = {10, 0, 0}}}}});
    door.add<Animator>().triggers = {{"open", "slide"}};
    door.require<Animator>().setTrigger("open");
    rig.wait(3);
    // The clip lasts 2 seconds, so after 3 it holds its last key. The offset is added to the place
    // where the door stood.
    EXPECT_THAT(door.transform().position(), Near(Vec3(10, 1, 0), 1e-3));
    animation.wrapMode = Animation::WrapMode::loop;
    rig.wait(3);
    // Its time was held at the end, 2. Three seconds later it is 5, which is 1 second into a
    // round, so the door is halfway.
    EXPECT_THAT(door.transform().position(), Near(Vec3(5, 1, 0), 1e-2));
}

TEST(Geometry, TrianglesCoverAJaggedPolygonExactlyEitherWayRound) {
    Random random;
    for (int round = 0; round < 50; ++round) {
        Outline star = circleOutline({0, 0}, 1, 40);
        for (Vec2& corner : star)
            corner *= random.range(10.0f, 100.0f);
        // Adds a corner in the middle of a straight edge, where three points in a row enclose no
        // area.
        star.insert(star.begin() + 1, (star[0] + star[1]) / 2.0f);
        if (round % 2 == 1)
            std::ranges::reverse(star);

        const std::vector<std::uint32_t> corners = triangulate(star);
        float area = 0;
        // Taking absolute areas means that overlaps and triangles outside the polygon add to the
        // sum instead of cancelling out.
        for (std::size_t i = 0; i < corners.size(); i += 3)
            area +=
                std::abs(signedArea(Outline{star[corners[i]], star[corners[i + 1]], star[corners[i + 2]]}));
        EXPECT_NEAR(area, std::abs(signedArea(star)), 0.1);
    }
}

TEST(Geometry, ARoundedCornerIsAnArcBetweenItsEdges) {
    for (const float side : {1.0f, -1.0f}) {
        const Outline line = roundCorners(Outline{{0, -100}, {0, 0}, {100 * side, 0}}, 10, false);
        ASSERT_GT(line.size(), 6);
        // Leaves out the two ends of the line, which lie on no arc. The rest must be 10 from the
        // arc's centre, which is 10 in from both edges on the side of the turn.
        for (const Vec2 point : std::span{line}.subspan(1, line.size() - 2))
            EXPECT_NEAR(glm::distance(point, Vec2(10 * side, -10)), 10, 1e-3);
    }
}

} // namespace
} // namespace zv
