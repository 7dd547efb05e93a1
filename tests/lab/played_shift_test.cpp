#include "support/shift_fixture.h"

namespace zv::lab {
namespace {

using APlayedShift = ShiftFixture;

TEST(Seeds, OneSeedGivesOneShift) {
    const auto digest = [](std::uint64_t seed) {
        Rig rig{{.seed = seed}};
        PlayedShift played{rig, {.emergencyRate = 3, .trafficRate = 10}, Style::reckless};
        played.play(180);
        EXPECT_EQ(rig.brokenSteps(), 0);
        return played.digest();
    };
    const std::uint64_t first = digest(1);
    EXPECT_NE(digest(2), first);
    EXPECT_EQ(digest(1), first);
}

TEST_F(APlayedShift, TheCarefulControllerWinsATimeTrial) {
    PlayedShift played{rig, {.mode = GameMode::timeTrial}};
    played.play(901);
    EXPECT_EQ(played.controller().outcome(), KingstonJamaica::Outcome::success);
    EXPECT_GE(Stats::sessionMovements(), 30);
    EXPECT_THAT(played.stuck(), testing::IsEmpty());
}

TEST_F(APlayedShift, AnAircraftIsStuckOnlyIfNoClearanceWouldMoveIt) {
    beginEmpty();
    place({0, 0, 0}, 0, 0, FlightPhase::taxiOut);
    place({0, 0, -100}, 0, 20, FlightPhase::taxiIn);
    place({900, 0, 0}, 0, 0, FlightPhase::taxiIn);
    place({900, 0, -100}, 0, 20, FlightPhase::taxiOut);
    GameManager::busyness = -1000;
    StuckWatch watch;
    for (int second = 0; second < 310; ++second) {
        rig.wait(1);
        watch.look(*shift);
    }
    using testing::HasSubstr;
    EXPECT_THAT(watch.stuck(),
                testing::UnorderedElementsAre(HasSubstr("slot 26 B737"), HasSubstr("slot 27 B737")));
}

} // namespace
} // namespace zv::lab
