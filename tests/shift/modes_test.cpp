/*
 * Checks how shifts in the different modes pace their traffic, end, and report their result.
 * Movements, score and elapsed time are mostly fed in by hand, so that a hundred landings or
 * fifteen minutes pass in moments. A shift has ended when the game clock stands still, and the
 * verdict, the stored best result and the sounds are read after that. Replays of a crash, records
 * for fires and the queue of messages are covered too.
 */
#include "engine/scenes.h"
#include "engine/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shift/achievement_notification.h"
#include "shift/fire_record.h"
#include "shift/game_modes.h"
#include "state/records.h"
#include "support/near.h"
#include "support/shift_fixture.h"

namespace zv {
namespace {

using enum GameMode;
using Outcome = KingstonJamaica::Outcome;
using testing::ElementsAre;

class Modes : public ShiftFixture {
protected:
    // Reports the landings one by one, so that a rule tied to a certain count, such as the
    // hundredth, sees each number go by.
    void move(int planes) {
        for (int i = 0; i < planes; ++i)
            shift->adjustLandings(1);
    }
    // The clock stops when the closing window has come in fully. A failed assertion here leaves
    // this helper but not the test that called it.
    void awaitGameOver() {
        ASSERT_TRUE(rig.waitUntil([] { return gameClock().rate() == 0; }, 30));
    }
    auto verdict() const {
        return std::pair{shift->gameOverTitleText->text, shift->gameOverFeedbackText->text};
    }
    // Reads the entry for Kingston alone, so it suits shifts begun at that airport.
    static float best(GameMode mode) {
        return store().getFloat(bestResultKey(Airport::KingstonJamaica, mode));
    }
};

TEST_F(Modes, TheScoreIsWholeAndNeverNegativeAndStressHasThreeColours) {
    begin();
    // The fraction is dropped, not rounded: 987.6 shows as 987. Taking off 2000 would then give a
    // negative score, which is held at 0.
    shift->adjustScore(987.6f);
    EXPECT_EQ(textOf("ScoreText"), "SCORE:  987");
    shift->adjustScore(-2000);
    EXPECT_EQ(Stats::sessionScore, 0);

    // Green alone at 0.32, both colours from 0.33, and red alone at 0.66.
    for (const auto& [stress, red, green] :
         {std::tuple{0.32f, false, true}, {0.33f, true, true}, {0.66f, true, false}}) {
        // Fills the slider to its top, so that the amount taken off next is the whole stress.
        shift->adjustSanitySlider(5);
        shift->adjustSanitySlider(-stress);
        EXPECT_EQ(shift->sanityImage->colour.r > 0, red) << stress;
        EXPECT_EQ(shift->sanityImage->colour.g > 0, green) << stress;
    }
}

TEST_F(Modes, BuildingTrafficFollowsTheMovementsUpAndDown) {
    beginEmpty({.mode = buildingTraffic});
    // Nine movements give 4 and eleven give 5. Two takeoffs taken back make nine again, and so 4.
    // One more landing makes ten and the second rise, hence two notices below, while the fall
    // brings no such notice.
    move(9);
    EXPECT_EQ(GameManager::busyness, 4);
    move(2);
    EXPECT_EQ(GameManager::busyness, 5);
    shift->adjustTakeoffs(-1);
    shift->adjustTakeoffs(-1);
    EXPECT_EQ(GameManager::busyness, 4);
    move(1);
    EXPECT_EQ(std::ranges::count(noticesOver(50), "The traffic rate is increasing..."), 2);
    EXPECT_EQ(trafficLevelAt(234).busyness, 14);
    EXPECT_EQ(trafficLevelAt(999).busyness, 15);
}

TEST_F(Modes, ATimeTrialEasesOffForAQueueRemindsOnceAndEndsAtFifteenMinutes) {
    begin({.mode = timeTrial});
    rig.wait(0.5f);
    EXPECT_EQ(GameManager::busyness, 4) << "four are waiting, and none has moved";
    EXPECT_EQ(shift->counterValueText->text, "15:00");

    // One second before the fifth minute, when ten minutes are left. The 20 seconds of listening
    // show that the reminder comes once, and end at 319 s, which is 5:19 elapsed and 900 - 319 =
    // 581 s, or 9:41, to go.
    Stats::sessionTimeElapsed = 299;
    EXPECT_THAT(noticesOver(20), ElementsAre("10 minutes to go!  Keep those planes moving!"));
    EXPECT_EQ(textOf("TimeElapsedText"), "TIME ELAPSED:  5:19");
    EXPECT_EQ(shift->counterValueText->text, "9:41");

    move(3);
    // One second before the trial ends by itself.
    Stats::sessionTimeElapsed = 899;
    awaitGameOver();
    EXPECT_THAT(verdict(), testing::Pair("YOU COMPLETED YOUR SHIFT!", "YOU MOVED 3 PLANES."));
    EXPECT_EQ(best(timeTrial), 3);
    EXPECT_EQ(timesHeard("success"), 1);
    // Nothing crashed, so there is nothing to replay.
    EXPECT_FALSE(shown("ReplayButton"));
    for (const char* hidden : {"Panels/Counter", "Panels/TrafficRate", "Panel_Toolbar"})
        EXPECT_FALSE(shown(hidden)) << hidden;
}

TEST_F(Modes, TheHundredthMovementWinsAndALateCrashCannotUndoThat) {
    beginEmpty({.mode = move100});
    shift->adjustScore(9000);
    move(99);
    EXPECT_EQ(shift->counterValueText->text, "1");
    // The crash comes at 99 movements and costs 2000 of the 9000 points. The hundredth movement
    // follows 4 s later, while the crash's own ending is still on its way, and the win must take
    // its place.
    collide();
    rig.wait(4);
    move(1);
    awaitGameOver();
    EXPECT_THAT(verdict(), testing::Pair("EXCELLENT JOB!", "YOU SCORED 7000 POINTS."));
    EXPECT_EQ(best(move100), 7000);
}

TEST_F(Modes, ACrashEndsTheShiftAndNoReplayChangesItsResult) {
    beginEmpty({.mode = timeTrial});
    // Crashed before the collision that ends the shift, so the replays must leave it hidden.
    Aircraft& earlierWreck = place({0, 0, 0});
    earlierWreck.crashed = true;
    shift->crashLanding(earlierWreck);
    place({9000, 0, 9000});
    // Rolls along z into the aircraft standing 1000 further on.
    Aircraft& rolling = place({9000, 0, 8000}, 0, 100);
    place({0, 0, -1000}, 0, 100);
    move(2);
    // Leaves 20 s of the trial. If replayed time counted, three replays could reach 900 s and turn
    // the crash into a completed shift.
    Stats::sessionTimeElapsed = 880;
    rig.pressKey(Key::h);
    ASSERT_TRUE(GameManager::fullScreenOn) << "which must not hide the window";
    awaitGameOver();
    const Vec3 crashSite = rolling.transform().position();
    const int flying = inPlay();

    for (int replays = 1; replays <= 3; ++replays) {
        ASSERT_TRUE(rig.tap("ReplayButton"));
        EXPECT_TRUE(rolling.object().active());
        EXPECT_FALSE(earlierWreck.object().active());
        // A replay begins well before the impact, with the roller at least 700 short of the place
        // where it crashed.
        EXPECT_LT(rolling.transform().position().z, crashSite.z - 700);
        // During a replay no aircraft can be selected.
        dispatcher().openAircraftPanel(rolling);
        EXPECT_FALSE(dispatcher().aircraftWithOpenPanel);
        awaitGameOver();
        EXPECT_THAT(rolling.transform().position(), Near(crashSite, 2));
        // Two explosions belong to the shift itself, the crash landing and the collision, and each
        // replay adds one.
        EXPECT_EQ(timesHeard("explosion"), 2 + replays);
        EXPECT_EQ(timesHeard("failure"), 1 + replays);
    }
    EXPECT_THAT(verdict(), testing::Pair("A CRASH HAS ENDED YOUR SHIFT", "YOU MOVED 2 PLANES."));
    EXPECT_EQ(shift->outcome(), Outcome::crash);
    EXPECT_EQ(inPlay(), flying);
    EXPECT_EQ(Stats::sessionMishaps, 1);
    EXPECT_LT(Stats::sessionTimeElapsed, 900);
}

TEST_F(Modes, NobodyArrivesAfterAFatalCrashAndTheWindowFadesInWithinTwoSeconds) {
    beginEmpty({.mode = buildingTraffic});
    collide();
    ASSERT_TRUE(rig.waitUntil([&] { return shift->popupGameOver->active(); }, 5.1f));
    EXPECT_EQ(inPlay(), 0);
    // Taken when the window appears. The clock runs on while the window fades in, and stops at the
    // end of the fade.
    const float shownAt = gameClock().time();
    awaitGameOver();
    EXPECT_NEAR(gameClock().time() - shownAt, 1.92f, 0.02f);
}

TEST_F(Modes, EveryWayOutOfAShiftKeepsABestResult) {
    const std::pair<std::string, const char*> ways[] = {
        {"MainMenu", "Intro"}, {"Submit", "SubmitScore"}, {"QuitGame", "KingstonJamaica"}};
    // Each shift moves one plane more than the last, so a way out that failed to save would leave
    // the smaller number behind.
    int planes = 0;
    for (const auto& [button, scene] : ways) {
        begin();
        move(++planes);
        ASSERT_TRUE(rig.tap("quitButton"));
        ASSERT_TRUE(rig.tap("PopupQuit/Panel/" + button));
        rig.step();
        EXPECT_EQ(scenes().current(), scene);
        EXPECT_EQ(best(continuousPlay), planes) << button;
    }
}

TEST_F(Modes, OnlyTheBestFireTimeIsARecordThoughTheLastIsKeptForTheServer) {
    // The first time is stored but is no record, as there was none to beat. Equalling 605 s is no
    // record either, while 125 s is.
    const std::tuple<int, bool, const char*> runs[] = {{605, false, "10:05"},
                                                       {900, false, "10:05"},
                                                       {700, false, "10:05"},
                                                       {605, false, "10:05"},
                                                       {125, true, "2:05"}};
    for (const auto& [seconds, isRecord, bestText] : runs) {
        EXPECT_EQ(recordFireTime(fire, seconds), isRecord) << seconds;
        EXPECT_EQ(store().getString("regFireExtinguishString"), bestText);
        // Kept as 100000 less the seconds, so that a faster time is a higher number: 605 s gives
        // 99395. Unlike the text, it follows the last run even when that was slower.
        EXPECT_EQ(store().getFloat("regfireExtinguishTime"), 100000 - seconds);
    }
    EXPECT_FALSE(store().has("largeFireExtinguishString"));
}

TEST_F(Modes, MessagesQueueAndEachHasItsIconAndItsSound) {
    begin();
    const AchievementNotification& window = *shift->achievementNotification;
    // The window waits beyond the top of the screen and slides down into view.
    const auto inView = [&] { return window.transform().position().y < screen().size().y; };
    shift->displayAchievementNotification("first", true);
    shift->displayAchievementNotification("second", false);
    shift->displayAchievementNotification("third", false);
    EXPECT_THAT(noticesOver(8), ElementsAre("first"));
    EXPECT_TRUE(inView() && window.image->active() && !window.image2->active());
    // The first message has gone by now and the second has yet to come, so for a while the window
    // is out of view.
    EXPECT_THAT(noticesOver(3.9f), ElementsAre());
    EXPECT_FALSE(inView());
    EXPECT_THAT(noticesOver(5), ElementsAre("second"));
    EXPECT_TRUE(window.image2->active());

    // Silencing stops the sound but not the message: the third is still shown, and the counts
    // below stay at one each.
    shift->silenceAllNotifications = true;
    EXPECT_THAT(noticesOver(20), ElementsAre("third"));
    EXPECT_EQ(timesHeard("achievement"), 1);
    EXPECT_EQ(timesHeard("notification"), 1);
}

TEST_F(Modes, AFireShiftsChallengeComesIntoViewThoughItIsSentBeforeTheFirstStep) {
    begin({.airport = Airport::Castlegar, .mode = fire});
    EXPECT_THAT(noticesOver(4), ElementsAre("Can you extinguish the forest fire in less than 30 minutes?"));
    EXPECT_LT(shift->achievementNotification->transform().position().y, screen().size().y);
}

} // namespace
} // namespace zv
