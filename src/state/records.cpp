/*
 * Judges a shift's result, movements and crashes, and writes best results and awards to the store.
 * A mode's row in `modeRecords` supplies its key parts, threshold and message, so the code that
 * saves a result and the code that looks it up build the same key. Landing, take-off, mode,
 * airport and crash awards pass through `grant`, which looks in the store before it announces. The
 * mode award is tested before the airport award, which depends on it.
 */
#include "state/records.h"

#include "engine/log.h"
#include "engine/store.h"
#include "state/announcer.h"
#include "state/game_manager.h"
#include "state/stats.h"
#include "state/steam_achievements.h"

#include <algorithm>
#include <limits>

namespace zv {
namespace {

// What a mode's best result is measured in: landings plus take-offs, or the session's points.
enum class Result { movements, score };

struct ModeRecords {
    const char* resultSuffix;
    Result result;
    const char* awardPrefix;
    float movementsForAward;
    const char* awardMessage;
};

// One row for each of `trafficModes`, in the order of `GameMode`, because `recordsOf` uses the
// mode's number as the index. A row out of place would save one mode's results under another's
// key.
constexpr std::array<ModeRecords, trafficModes.size()> modeRecords{{
    {"_cp", Result::movements, "CP", 300,
     "Congrats! You've unlocked the CONTINUOUS PLAY award for this airport!"},
    {"_bt", Result::score, "BT", 200,
     "Congrats! You just unlocked the BUILDING TRAFFIC award for this airport!"},
    {"_tt", Result::movements, "TT", 30,
     "Congrats! You've unlocked the 30-plane TIME TRIAL award for this airport!"},
    {"_m100", Result::score, "move100", 100,
     "Congrats! You've unlocked the MOVE 100 award for this airport!"},
}};

struct CrashAward {
    int crashes;
    const char* key;
    const char* message;
};

// Must run from the highest count down, since the search stops at the first row that the total
// reaches. With 1 at the front, a total of 50 would stop there.
constexpr std::array<CrashAward, 5> crashAwardsFromHighest{{
    {100, "crash100", "You just earned the 100th CRASH award!  Try at least a little..."},
    {50, "crash50", "You just earned the 50th CRASH award!  Oh, the humanity!"},
    {25, "crash25", "Holy cow, your 25th CRASH!  Are you trying to set a world record?"},
    {10, "crash10", "That was your 10th CRASH! There's actually an award for that!"},
    {1, "crash1", "Ouch!  You just had your FIRST CRASH!"},
}};

// The fire modes lie past the last row, so `at` throws for them; callers rule them out first.
const ModeRecords& recordsOf(GameMode mode) {
    return modeRecords.at(indexOf(mode));
}

/// Reports the award every time, and announces it only the first.
void grant(Announcer& announcer, const std::string& award, const char* message) {
    SteamAchievements::setAchievement(award);
    if (!awardEarned(award)) {
        store().setInt(award, 1);
        announcer.displayAchievementNotification(message, true);
    }
}

void checkModeAward(Announcer& announcer, Airport airport, GameMode mode) {
    const std::string award = modeAwardKey(airport, mode);
    // The threshold is in movements even where the best result is in points: building traffic
    // needs 200 landings and take-offs, whatever the score.
    if (Stats::sessionMovements() >= movementsForAward(mode) && !awardEarned(award))
        grant(announcer, award, recordsOf(mode).awardMessage);
}

void checkAirportAward(Announcer& announcer, Airport airport) {
    const std::string award = airportAwardKey(airport);
    // Reads the store afresh for each mode, so a mode award granted a moment earlier already
    // counts as the fourth.
    const auto modeEarned = [airport](GameMode mode) { return awardEarned(modeAwardKey(airport, mode)); };
    if (!awardEarned(award) && std::ranges::all_of(trafficModes, modeEarned))
        grant(announcer, award, "Congrats! You've unlocked the AIRPORT ZORVANE award for this airport!");
}

} // namespace

std::string bestResultKey(Airport airport, GameMode mode) {
    return std::string(airportWord(airport)).append(recordsOf(mode).resultSuffix);
}

std::string modeAwardKey(Airport airport, GameMode mode) {
    return std::string(recordsOf(mode).awardPrefix).append(airportWord(airport));
}

std::string airportAwardKey(Airport airport) {
    return std::string("ZV").append(airportWord(airport));
}

float movementsForAward(GameMode mode) {
    return recordsOf(mode).movementsForAward;
}

bool countsMovements(GameMode mode) {
    // The fire modes are tested first, so that `recordsOf` is not reached with a mode that has no
    // row.
    return !isFireMode(mode) && recordsOf(mode).result == Result::movements;
}

bool awardEarned(std::string_view key) {
    return store().getInt(key) == 1;
}

std::string_view lastFireResultKey(GameMode mode) {
    return mode == GameMode::largeFire ? "largefireExtinguishTime" : "regfireExtinguishTime";
}

std::string_view bestFireTimeKey(GameMode mode) {
    return mode == GameMode::largeFire ? "largeFireExtinguishString" : "regFireExtinguishString";
}

void GameManager::saveScore() {
    if (!isFireMode(gameMode)) {
        const std::string key = bestResultKey(airport, gameMode);
        const float result = countsMovements(gameMode) ? Stats::sessionMovements() : Stats::sessionScore;
        // A result that only equals the stored one changes nothing. The fire modes skip this
        // comparison, but the store is still saved below.
        if (result > store().getFloat(key))
            store().setFloat(key, result);
    }
    store().save();
}

void GameManager::checkForAndSaveAchievements(Announcer& airportScript, MovementType movementType) {
    if (movementType == MovementType::landing)
        grant(airportScript, "landing", "Congrats! You just unlocked the FIRST LANDING award!");
    else
        grant(airportScript, "takeoff", "Congrats! You just unlocked the FIRST TAKEOFF award!");
    if (!isFireMode(gameMode))
        checkModeAward(airportScript, airport, gameMode);
    // Runs in the fire modes too, and after the mode check, so that the movement that earns the
    // last mode award can also earn the airport's.
    checkAirportAward(airportScript, airport);
    store().save();
}

void GameManager::checkForAndSaveCrashAchievements(Announcer& airportScript) {
    if (gameMode != GameMode::continuousPlay)
        airportScript.silenceAllNotifications = true;
    // A negative stored count is taken as 0, and the count stops one short of the largest int so
    // that adding 1 cannot overflow. A stored -3 therefore gives 1, and a stored 9 gives 10.
    const int total = std::clamp(store().getInt("totalCrashes"), 0, std::numeric_limits<int>::max() - 1) + 1;
    store().setInt("totalCrashes", total);
    // A total of 30 passes over 100 and 50 and stops at 25. Totals from 26 to 49 reach that same
    // row, but `grant` stays silent once "crash25" is stored. No lower award is granted along with
    // it.
    for (const CrashAward& award : crashAwardsFromHighest) {
        if (total >= award.crashes) {
            grant(airportScript, award.key, award.message);
            return;
        }
    }
}

void GameManager::checkForAndSaveFireAchievement() {
    log::debug("checkForAndSaveFireAchievement()");
    // Written without asking whether it was earned before, and with no announcement.
    store().setInt("fire", 1);
    SteamAchievements::setAchievement("fire");
}

} // namespace zv
