/*
 * Lets a seeded monkey loose on the game against a wild server, and requires that it gives at
 * least five instructions and that no step breaks.
 */
#include "abuse/seed.h"
#include "lab/monkey/monkey.h"
#include "lab/monkey/wild_server.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"

namespace zv::lab {
namespace {

TEST(TheMonkey, FindsItsWayIntoAShiftAndBreaksNothing) {
    WildServer server{seedOfRound()};
    Rig rig{{.seed = seedOfRound(), .webClient = &server}};
    resetGameState();
    addGameScenes(WildServer::addresses());
    rig.load(firstScene);

    Monkey monkey{rig, seedOfRound()};
    const auto hasPlayed = [&] { return monkey.witness().deeds().at("instructions") >= 5; };
    monkey.run(20'000);
    // Extends the first run only while too few instructions have been given, by at most 30 runs of
    // 5,000, so the test ends even if the monkey never gets there.
    for (int more = 0; more < 30 && !hasPlayed(); ++more)
        monkey.run(5'000);

    EXPECT_TRUE(hasPlayed());
    EXPECT_EQ(rig.brokenSteps(), 0);
}

} // namespace
} // namespace zv::lab
