/*
 * Tests who gives way on the ground, what counts as a collision, and what a collision does to the
 * shift. The tests on giving way place aircraft by hand and run single checks, and a moved
 * aircraft needs another check before its flags change. The tests on the consequences let two
 * aircraft collide and then follow the score, the debris, the waiting traffic and the camera.
 */
#include "engine/graphics/camera.h"
#include "engine/rigid_body.h"
#include "engine/scenes.h"
#include "shift/aircraft_panel.h"
#include "support/shift_fixture.h"

namespace zv {
namespace {

/// Two B737s keep 110 apart while taxiing, and collide within 70.
class Traffic : public ShiftFixture {
protected:
    Traffic() { beginEmpty(); }

    // Tells whether a collision was found, and sets or clears the waiting of each aircraft on the
    // way. The checker is new each time, so whatever lasts from one check to the next is kept in
    // the aircraft.
    bool check() { return TrafficCheck{}.collisionCheck(shift->aircraftScriptList).has_value(); }
};

TEST_F(Traffic, TheOneBehindWaitsUntilTheGapIsATenthBeyondTheLimit) {
    Aircraft& leader = place({0, 0, 100}, 0, 20);
    Aircraft& follower = place({0, 0, 0}, 0, 20);
    // Differs from the heading of 0, to show that the wait gives the assigned heading back
    // unchanged.
    follower.headingAssigned = 30;
    check();
    EXPECT_EQ(follower.stopForTraffic, leader.arrayPos);
    EXPECT_FALSE(leader.givingWay);

    // Waiting begins under 110 but ends beyond a tenth more, 121, so at 120 the follower still
    // waits and at 122 it goes. Without that margin it would stop and start at the limit.
    leader.transform().setPosition({0, 0, 120});
    check();
    EXPECT_TRUE(follower.givingWay);
    leader.transform().setPosition({0, 0, 122});
    check();
    EXPECT_FALSE(follower.givingWay);
    EXPECT_EQ(follower.headingAssigned, 30);
}

TEST_F(Traffic, APushbackLooksBehindIt) {
    // The nose points along z, away from the passing aircraft, but the negative speed carries the
    // tail towards it.
    Aircraft& pushed = place({0, 0, 100}, 0, -10);
    pushed.pushback = true;
    const Aircraft& passing = place({0, 0, 0}, 90, 20);
    check();
    EXPECT_EQ(pushed.stopForTraffic, passing.arrayPos);
}

TEST_F(Traffic, TwoThatWouldWaitForEachOtherAreBothReleased) {
    Aircraft& a = place({0, 0, 0}, 5, 20);
    Aircraft& b = place({0, 0, 100}, 200, 20);
    check();
    ASSERT_TRUE(a.givingWay);
    // At 200 b pointed 20 degrees past a. At 181 the two are nearly nose to nose, and if each
    // waited for the other neither would ever move.
    b.heading = 181;
    check();
    EXPECT_FALSE(a.givingWay || b.givingWay);
}

TEST_F(Traffic, TaxiingAnywayEndsTheWaitOnEitherSide) {
    for (const bool leaderGoes : {false, true}) {
        // The second pair stands 1000 to the side, out of reach of the first, which stays in play.
        const float x = leaderGoes ? 0 : 1000;
        Aircraft& leader = place({x, 0, 100}, 0, 20);
        Aircraft& follower = place({x, 0, 0}, 0, 20);
        check();
        ASSERT_TRUE(follower.givingWay);
        (leaderGoes ? leader : follower).trafficJam();
        check();
        EXPECT_FALSE(follower.givingWay);
    }
}

TEST_F(Traffic, ACollisionNeedsSpeedNearnessAndLowHeight) {
    // Each row that must not collide fails on one limit: a speed of 40, a gap of 70, 25 between
    // the heights, or a height of 501. The other rows lie just inside the limits.
    const struct {
        float speed, gap, height, otherHeight;
        bool collides;
    } cases[] = {{41, 69, 0, 0, true},      {40, 10, 0, 0, false},   {160, 70, 0, 0, false},
                 {160, 10, 24.9f, 0, true}, {160, 10, 25, 0, false}, {160, 10, 500, 490, true},
                 {160, 10, 501, 490, false}};
    for (const auto& c : cases) {
        Aircraft& a = place({0, c.height, 0}, 0, c.speed);
        Aircraft& b = place({c.gap, c.otherHeight, 0});
        EXPECT_EQ(check(), c.collides) << c.speed << ' ' << c.gap << ' ' << c.height;
        // Takes the pair out, so that the next row is judged on its own aircraft.
        a.removeExpiredAircraft();
        b.removeExpiredAircraft();
    }
}

TEST_F(Traffic, AClosePairInTheCircuitHidesNoLaterCollision) {
    place({0, 0, 0}, 0, 100);
    place({0, 0, 10});
    // Close together, but above 500, where closeness is no collision. The pair on the ground must
    // be reported all the same.
    place({0, 800, 0}, 0, 160);
    place({0, 800, 10}, 0, 160);
    EXPECT_TRUE(check());
}

TEST_F(Traffic, ACollisionCostsPointsThrowsDebrisAndTurnsTheView) {
    shift->adjustScore(2500);
    // Drops the tower's position to the ground and goes 900 back along z, so the crash lies at a
    // yaw of 180 from the tower, where the view must end up.
    const auto [rolling, standing] = collide(shift->transform().position() * Vec3{1, 0, 1} - axisZ * 900.0f);
    EXPECT_FALSE(rolling.object().active() || standing.object().active());
    EXPECT_EQ(textOf("ScoreText"), "SCORE:  500");
    EXPECT_EQ(textOf("MishapsText"), "CRASHES:  1");
    EXPECT_EQ(Stats::getCumulativeCrashes(), 1);
    EXPECT_NEAR(Stats::sessionSanity, 0.5f, 0.01f);

    // Some of the debris has to fly on along z, the way the moving aircraft was rolling.
    const auto forward = [](const RigidBody* piece) { return piece->velocity.z > 50; };
    EXPECT_TRUE(std::ranges::any_of(scenes().root().getAllBelow<RigidBody>(), forward));
    // Long enough for all the debris to be gone.
    rig.wait(16);
    EXPECT_THAT(scenes().root().getAllBelow<RigidBody>(), testing::IsEmpty());
    EXPECT_EQ(timesHeard("explosion"), 1);
    EXPECT_NEAR(shift->transform().eulerAngles().y, 180, 3.5f);
    EXPECT_EQ(shift->outcome(), KingstonJamaica::Outcome::running) << "continuous play goes on";
}

TEST_F(Traffic, AllWhoWaitedForACrashedAircraftMoveOnAsBefore) {
    place({9000, 0, 9000});
    // Both face the standing aircraft from 100 away, which is within 110, so both wait for it.
    const std::array waiting{&place({8900, 0, 9000}, 90, 20), &place({9100, 0, 9000}, 270, 20)};
    waiting[0]->headingAssigned = 120;
    check();
    ASSERT_TRUE(waiting[0]->givingWay && waiting[1]->givingWay);

    // Starts 40 from the standing aircraft, well within 70, but about 108 from each of the waiting
    // ones, which are therefore not hit.
    const Aircraft& rolling = place({9000, 0, 8960}, 0, 100);
    ASSERT_TRUE(rig.waitUntil([&] { return rolling.crashed; }, 1));
    for (const Aircraft* ac : waiting)
        EXPECT_TRUE(!ac->givingWay && ac->stopForTraffic == Aircraft::nobody);
    EXPECT_EQ(waiting[0]->headingAssigned, 120);
}

TEST_F(Traffic, ACrashBringsThePlayerBackFromAPilotsView) {
    Aircraft& bystander = place({0, 0, 0});
    dispatcher().openAircraftPanel(bystander);
    shift->object().require<AircraftPanel>().pilotCam();
    ASSERT_EQ(Camera::findMain(), bystander.object().child("PilotCam").get<Camera>());
    // The crash is not the bystander's, yet the view must return to the tower's camera and the
    // dispatcher must forget whose camera was in use.
    collide();
    EXPECT_EQ(Camera::findMain(), shift->cam1.get());
    EXPECT_FALSE(dispatcher().aircraftWithActiveCamera);
}

TEST_F(Traffic, TheViewSettlesOnTheLaterOfTwoCrashes) {
    const Vec3 foot = shift->transform().position() * Vec3{1, 0, 1};
    collide(foot - axisZ * 900.0f);
    // Equal distances along x and z put this crash at 45 degrees, while the first lies at 180. The
    // turn towards the first must give way to this one.
    collide(foot + Vec3{9000, 0, 9000});
    rig.wait(2);
    EXPECT_NEAR(shift->transform().eulerAngles().y, 45, 3.5f);
}

} // namespace
} // namespace zv
