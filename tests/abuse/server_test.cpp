/*
 * Loads the score table and the main menu again and again against a server whose answers may be
 * damaged. Each test requires that some visits show the served content and some do not, so both
 * kinds of answer have been met.
 */
#include "abuse/seed.h"
#include "engine/store.h"
#include "engine/ui/text.h"
#include "lab/monkey/wild_server.h"
#include "lab/rig.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"

namespace zv::lab {
namespace {

class DamagedAnswers : public testing::Test {
protected:
    DamagedAnswers() {
        resetGameState();
        addGameScenes(WildServer::addresses());
    }
    // Runs while `rig` still exists, so each test ends with this check.
    ~DamagedAnswers() override { EXPECT_EQ(rig.brokenSteps(), 0); }

    void visit(std::string_view scene) {
        rig.load(scene);
        rig.step(8);
        rig.paint();
    }

    static constexpr int visits = 60;
    // Declared before `rig`, which holds its address, so that it is destroyed after it.
    WildServer server{seedOfRound()};
    Rig rig{{.webClient = &server}};
};

TEST_F(DamagedAnswers, LeaveTheScoreTablesStanding) {
    GameManager::airport = Airport::Castlegar;
    int filled = 0;
    for (int i = 0; i < visits; ++i) {
        // Sixty visits go round the six modes ten times.
        GameManager::gameMode = allGameModes[i % allGameModes.size()];
        visit("HighScores");
        filled += requireObject("name1").require<Text>().text.starts_with("Ace");
    }
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, visits);
}

TEST_F(DamagedAnswers, LeaveTheMainMenuStanding) {
    store().setInt("ZV3DfirstPlay", 1); // in 1970, so notices are due
    int notices = 0;
    for (int i = 0; i < visits; ++i) {
        // Put back before each visit, so that what an earlier visit stored under these keys does
        // not carry over.
        store().setInt("LastNewGameNotificationNumber", 0);
        store().setInt("ZV3D2_ad_clicked", 0);
        visit("Intro");
        notices += rig.tap("newGameNotification");
    }
    EXPECT_GT(notices, 0);
    EXPECT_LT(notices, visits);
}

} // namespace
} // namespace zv::lab
