/*
 * Tests the game state that outlasts a single shift: interface scale, menu music, career totals,
 * best results and awards. Most of it is static and kept in the store, so many tests set the
 * fields and call the functions without loading a scene. The fixture resets that state and puts
 * the store on a backend of its own, which lets a test compare everything that was written.
 */
#include "engine/audio.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/store.h"
#include "lab/rig.h"
#include "state/announcer.h"
#include "state/game_manager.h"
#include "state/stats.h"
#include "state/steam_achievements.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Takes the shift's place as the one who announces, and keeps the texts in order. The flag that
// comes with each text is ignored.
struct Listener : Announcer {
    std::vector<std::string> heard;

    void displayAchievementNotification(const std::string& value, bool) override { heard.push_back(value); }
};

class State : public testing::Test {
protected:
    // The members are built before this body runs, so the rig is there when the scenes are added.
    // The static state is reset because it would otherwise carry over from the test before.
    State() {
        resetGameState();
        // Every load of this scene makes the three objects anew, which is how the tests can tell
        // whether extra copies are dropped.
        scenes().add("Menu", [] {
            return ScenePlan{{[](Object& root) {
                root.addChild("GameManager").add<GameManager>();
                root.addChild("Stats").add<Stats>();
                root.addChild("SteamAchievements").add<SteamAchievements>();
            }}};
        });
        scenes().add("Empty", [] { return ScenePlan{}; });
    }

    /// What the player is told when a landing brings the shift to this many movements.
    std::vector<std::string> landing(float movements) {
        // A new listener for each call, so the result holds the messages of this landing alone.
        Listener& listener = createObject("listener").add<Listener>();
        // Movements are takeoffs and landings together: for 300, one takeoff and 299 landings.
        Stats::sessionTakeoffs = 1;
        Stats::sessionLandings = movements - 1;
        GameManager::checkForAndSaveAchievements(listener, MovementType::landing);
        return listener.heard;
    }

    // Declared before the rig, which is given its address and so must be destroyed first.
    StoreBackend disk;
    lab::Rig rig{{.storeBackend = &disk}};
};

TEST_F(State, InterfaceScalesByWholeMultiplesOf1440) {
    // The width is divided by 1440 and rounded down, but never below 1: 1280 gives 1 rather than
    // 0, and 2879 still gives 1.
    for (const auto& [width, scale] : {std::pair{1280, 1.0f}, {2879, 1.0f}, {2880, 2.0f}, {4319, 2.0f}}) {
        screen().setWindowSize({width, 1080});
        rig.load("Menu");
        EXPECT_EQ(GameManager::screenResAdjustment, scale) << width;
    }
}

TEST_F(State, MenuMusicPlaysOnAndTakesItsVolumeOnlyWhenItStarts) {
    store().setFloat("musicVolume", 0.25f);
    rig.load("Menu");
    const Ref<AudioSource> music = GameManager::musicAudioSource;
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(music->volume, 1) << "the settings were never saved";

    store().setInt("settingsHaveBeenSaved", 1);
    // The music is already playing, so neither a second load nor another start may replace the
    // source or touch its volume. The saved 0.25 counts from the next real start.
    rig.load("Menu");
    GameManager::startIntroMusic();
    EXPECT_EQ(GameManager::musicAudioSource, music);
    EXPECT_EQ(music->volume, 1);

    GameManager::stopIntroMusic();
    EXPECT_FALSE(music->playing());
    GameManager::startIntroMusic();
    EXPECT_EQ(music->volume, 0.25f);
}

TEST_F(State, OneCopyOfEachOutlivesItsScene) {
    for (const char* scene : {"Menu", "Menu", "Menu", "Empty"})
        rig.load(scene);
    for (const char* name : {"GameManager", "Stats", "SteamAchievements"}) {
        // The objects are still found in the empty scene, so they outlived their own. Destroying
        // one must leave none, which shows that three loads kept a single copy.
        requireObject(name).destroy();
        rig.step();
        EXPECT_EQ(findObject(name), nullptr) << name;
    }
}

TEST_F(State, CareerSetUpKeepsTotalsThatExist) {
    // Written before the first load, so that the set-up finds a total to leave alone while it
    // creates others, such as jamaica_time.
    store().setFloat("boston_movements", 42);
    rig.load("Menu");
    EXPECT_EQ(store().getFloat("make_career_playerprefs"), 1);
    EXPECT_EQ(store().getFloat("boston_movements"), 42);
    EXPECT_TRUE(store().has("jamaica_time"));
    EXPECT_FALSE(store().has("jamaica_delay"));
}

TEST_F(State, CareerTotalsAreKeptByAirportAndAnAbortedTakeoffComesOff) {
    GameManager::airport = Airport::LaGuardia;
    Stats::addToCumulativeMovements();
    Stats::addToCumulativeCrashes();
    GameManager::airport = Airport::RavodEdivider;
    // Two movements and one taken back leave 1 for this airport. With the one at the other airport
    // the career total is 2.
    for (const int count : {1, 1, -1})
        Stats::addToCumulativeMovements(count);
    Stats::addToCumulativeTime();

    EXPECT_EQ(store().getFloat("newyork_crashes"), 1);
    EXPECT_EQ(store().getFloat("rockymt_movements"), 1);
    EXPECT_EQ(Stats::getCumulativeMovements(), 2);
    EXPECT_EQ(Stats::getCumulativeCrashes(), 1);
    EXPECT_EQ(Stats::getCumulativeTime(), "00:01:00");
}

TEST_F(State, DelayIsStoredOnceItMountsToASecond) {
    // 0.4 and 0.4 make 0.8, which is under a second and stays in memory. The next 0.3 makes 1.1,
    // which is stored whole, and the count starts again from 0.
    Stats::delay(0.4f);
    Stats::delay(0.4f);
    EXPECT_FALSE(store().has("jamaica_delay"));
    Stats::delay(0.3f);
    EXPECT_FLOAT_EQ(store().getFloat("jamaica_delay"), 1.1f);
    EXPECT_EQ(Stats::delaysIncurred, 0);
}

TEST_F(State, TimeTextsCountDays) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. 200000 is two days and 27200 s, which is 7
    // h, 33 min and 20 s.
    for (const auto& [seconds, text] : {std::pair{3599.0f, "00:59:59"},
                                        {86399.0f, "23:59:59"},
                                        {90061.0f, "1D, 01:01:01"},
                                        {200000.0f, "2D 07:33:20"}}) {
        store().setFloat("castlegar_time", seconds);
        EXPECT_EQ(Stats::getCumulativeTime(), text);
    }
    Stats::sessionTimeElapsed = 86400;
    EXPECT_EQ(Stats::getSessionTime(), "1D 00:00:00");
}

TEST_F(State, EachTrafficModeKeepsOnlyItsBestResult) {
    const auto finishEveryMode = [](float landings, float score) {
        Stats::sessionLandings = landings;
        Stats::sessionTakeoffs = 2;
        Stats::sessionScore = score;
        for (const GameMode mode : allGameModes) {
            GameManager::gameMode = mode;
            GameManager::saveScore();
        }
    };
    GameManager::airport = Airport::TorontoIsland;
    // The first round has more movements, 12 against 7, and the second the higher score. Two modes
    // must therefore keep a figure from each round.
    finishEveryMode(10, 5000);
    finishEveryMode(5, 7000);
    // Compares the whole store, so an entry for any other mode would fail the test.
    EXPECT_EQ(disk.load(), (StoreEntries{{"ontario_cp", 12.0f},
                                         {"ontario_bt", 7000.0f},
                                         {"ontario_tt", 12.0f},
                                         {"ontario_m100", 7000.0f}}));
}

TEST_F(State, ModeAwardsComeOnceAndTheFourthBringsTheAirportAward) {
    GameManager::airport = Airport::Boston;
    GameManager::gameMode = GameMode::fire;
    // Takes the award for a first landing out of the way. A thousand movements in fire mode bring
    // nothing else.
    EXPECT_THAT(landing(1000), ElementsAre(HasSubstr("FIRST LANDING")));

    for (const auto& [mode, movements, award] :
         {std::tuple{GameMode::continuousPlay, 300.0f, "CONTINUOUS PLAY"},
          {GameMode::buildingTraffic, 200.0f, "BUILDING TRAFFIC"},
          {GameMode::timeTrial, 30.0f, "TIME TRIAL"}}) {
        GameManager::gameMode = mode;
        // One below the mark brings nothing, the mark brings the award, and one above does not
        // repeat it.
        EXPECT_THAT(landing(movements - 1), IsEmpty());
        EXPECT_THAT(landing(movements), ElementsAre(HasSubstr(award)));
        EXPECT_THAT(landing(movements + 1), IsEmpty());
    }
    GameManager::gameMode = GameMode::move100;
    // The fourth mode award completes the set, so the airport award follows it in the same
    // landing.
    EXPECT_THAT(landing(100), ElementsAre(HasSubstr("MOVE 100"), HasSubstr("AIRPORT ZORVANE")));
    EXPECT_EQ(disk.load(), (StoreEntries{{"landing", 1},
                                         {"CPboston", 1},
                                         {"BTboston", 1},
                                         {"TTboston", 1},
                                         {"move100boston", 1},
                                         {"ZVboston", 1}}));
}

TEST_F(State, CrashAwardsComeAtFiveTotalsAndACrashThatEndsTheShiftSilencesThem) {
    Listener& listener = createObject("listener").add<Listener>();
    GameManager::gameMode = GameMode::continuousPlay;
    std::vector<int> announcedAt;
    for (int crashes = 1; crashes <= 120; ++crashes) {
        // Each call counts one more crash for the career.
        GameManager::checkForAndSaveCrashAchievements(listener);
        // Empties the record while reading it, so each crash is judged by its own message.
        if (!std::exchange(listener.heard, {}).empty())
            announcedAt.push_back(crashes);
    }
    EXPECT_THAT(announcedAt, ElementsAre(1, 10, 25, 50, 100));
    EXPECT_FALSE(listener.silenceAllNotifications);

    // Here a crash ends the shift, so further notices are silenced. In continuous play, above,
    // they are not.
    GameManager::gameMode = GameMode::timeTrial;
    GameManager::checkForAndSaveCrashAchievements(listener);
    EXPECT_TRUE(listener.silenceAllNotifications);
}

} // namespace
} // namespace zv
