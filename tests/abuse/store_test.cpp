/*
 * Feeds the game saved stores whose values are extreme, of the wrong type or damaged as text, and
 * checks that it still plays and can read back what it saves. A store is first built by running a
 * shift and adding career entries. Two tests then replace its values, keep its keys, and send it
 * through the same tour of scenes, shift and record updates on a new rig. The last test works on
 * the text format alone, without playing.
 */
#include "abuse/seed.h"
#include "engine/scenes.h"
#include "engine/store.h"
#include "frontend/settings/settings_screen.h"
#include "lab/monkey/mutation.h"
#include "lab/play/played_shift.h"
#include "platform/store_format.h"
#include "scenes/scenes.h"
#include "shift/fire_record.h"
#include "shift/kingston_jamaica.h"
#include "state/game_manager.h"
#include "state/records.h"
#include "state/stats.h"

#include <limits>

namespace zv::lab {
namespace {

/// Every key that the game reads: what it writes by itself in a shift, and the records of a long career.
StoreEntries veteransStore() {
    // Declared before the rig, which keeps a pointer to it, so that it is destroyed after the rig.
    StoreBackend disk;
    Rig rig{{.storeBackend = &disk}};
    startShift(rig, {.trafficRate = 5});
    rig.load("Intro");
    for (const Airport airport : allAirports) {
        GameManager::airport = airport;
        Stats::delay(2);
        store().setInt(airportAwardKey(airport), 1);
        for (const GameMode mode : trafficModes) {
            store().setFloat(bestResultKey(airport, mode), 50);
            store().setInt(modeAwardKey(airport, mode), 1);
        }
    }
    for (const GameMode mode : {GameMode::fire, GameMode::largeFire})
        recordFireTime(mode, 425);
    for (const char* key : {"landing", "takeoff", "fire", "totalCrashes", "crash1", "crash10", "crash25",
                            "crash50", "crash100", "tutorial_shown", "ZV3D2_ad_clicked"})
        store().setInt(key, 1);
    store().save();
    return disk.load();
}

/// The marks that make the game trust the rest are left alone.
bool isMark(std::string_view key) {
    return key == "settingsHaveBeenSaved" || key.ends_with("PreviouslySaved_G");
}

void expectSaneSettings() {
    // Both ends of the range are allowed. A NaN fails too, since it compares false with either
    // end.
    const auto expectWithin = [](Setting setting, float value) {
        EXPECT_GE(value, rangeOf(setting).least) << keyOf(setting);
        EXPECT_LE(value, rangeOf(setting).most) << keyOf(setting);
    };
    expectWithin(Setting::trafficRate, GameManager::busyness);
    expectWithin(Setting::towerHeight, GameManager::towerHeight);
    expectWithin(Setting::musicVolume, GameManager::musicVol);
    expectWithin(Setting::soundsVolume, GameManager::soundsVol);
    expectWithin(Setting::voicesVolume, GameManager::voicesVol);
}

/// The records screens, and a shift that adds to every record.
void playWith(const StoreEntries& entries) {
    StoreBackend disk;
    // Saved before the rig exists, so that the game starts with these entries already on disk.
    disk.save(entries);
    Rig rig{{.storeBackend = &disk}};
    resetGameState();
    addGameScenes();
    for (const char* scene : {"Intro", "LocalHighScores", "CareerStats", "Settings", "SubmitScore"}) {
        GameManager::gameMode = GameMode::fire;
        rig.load(scene);
        rig.paint();
    }

    PlayedShift shift{rig, {.airport = Airport::LosAngeles}};
    expectSaneSettings();
    shift.play(5);
    EXPECT_LE(std::abs(shift.controller().transform().position().y), 400);
    rig.paint();
    GameManager::checkForAndSaveCrashAchievements(shift.controller());
    GameManager::checkForAndSaveAchievements(shift.controller(), MovementType::landing);
    Stats::addToCumulativeTime();
    recordFireTime(GameMode::fire, 60);
    GameManager::saveScore();

    EXPECT_EQ(rig.brokenSteps(), 0);
    // Must hold whatever number the entry started from: a plain increment would overflow from the
    // largest int, stay negative from the smallest and give only 0 from -1.
    EXPECT_GT(store().getInt("totalCrashes"), 0);
    EXPECT_TRUE(parseStore(formatStore(disk.load()))) << "the game cannot read back what it saved";
}

struct Extreme {
    int whole;
    float number;
    std::string text;
};

const std::vector<Extreme> extremes{
    {std::numeric_limits<int>::max(), std::numeric_limits<float>::max(), std::string(100'000, '9')},
    {std::numeric_limits<int>::min(), std::numeric_limits<float>::lowest(), "-1:-1"},
    {-1, -1, "99999999999:00"},
    {0, 0, ""},
    {2, 1e-40f, "\xff\xfe\n{}%s"},
};

// Picks the extreme by the index of the type that the value holds, so an int stays an int: 1 with
// the third extreme becomes -1. The array must list the types in the order of StoreValue's
// alternatives.
StoreValue likeIt(const StoreValue& value, const Extreme& extreme) {
    return std::array<StoreValue, 3>{extreme.whole, extreme.number, extreme.text}[value.index()];
}

TEST(HostileStore, AnExtremeInEveryKeyBreaksNothing) {
    StoreEntries entries = veteransStore();
    for (const Extreme& extreme : extremes) {
        SCOPED_TRACE(extreme.number);
        // The entries still hold the last round's extremes here, but likeIt keeps their types, so
        // each round starts from the same types.
        for (auto& [key, value] : entries)
            if (!isMark(key))
                value = likeIt(value, extreme);
        playWith(entries);
    }
}

TEST(HostileStore, AMixOfExtremesAndWrongTypesBreaksNothing) {
    const StoreEntries sound = veteransStore();
    Random random{seedOfRound()};
    for (int i = 0; i < 3; ++i) {
        StoreEntries entries = sound;
        // The type sometimes comes from a random entry of the untouched store instead of the entry
        // itself, so a key that held an int may now hold a string.
        for (auto& [key, value] : entries)
            if (!isMark(key) && random.range(0, 2) == 0)
                value = likeIt(random.range(0, 3) == 0 ? random.pick(sound).second : value,
                               random.pick(extremes));
        playWith(entries);
    }
}

TEST(HostileStore, ADamagedFileIsRefusedOrReadsBackTheSame) {
    const std::string file = formatStore(veteransStore());
    Random random{seedOfRound()};
    int read = 0;
    for (int i = 0; i < 500; ++i) {
        // Refusing the damaged text is a good outcome. Text that is accepted must give the same
        // entries after being written and parsed again.
        if (const auto entries = parseStore(scrambled(file, random))) {
            EXPECT_EQ(parseStore(formatStore(*entries)), entries);
            ++read;
        }
    }
    // Without this the test would pass with nothing compared if all 500 texts were refused.
    EXPECT_GT(read, 0);
}

} // namespace
} // namespace zv::lab
