/*
 * Keeps the shift's counters in memory and adds to career totals in the store, under keys made of
 * the airport's word and a suffix such as "_movements". Additions go to the airport in
 * `GameManager::airport` at that moment, while the cumulative getters sum over all airports. Delay
 * is the exception: it gathers in `delaysIncurred` and reaches the store in larger portions. Times
 * are stored as seconds and turned into text only when asked for.
 */
#include "state/stats.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "state/game_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr std::string_view movements = "_movements";
constexpr std::string_view crashes = "_crashes";
constexpr std::string_view timePlayed = "_time";
constexpr std::string_view delays = "_delay";
constexpr const char* careerSetUpKey = "make_career_playerprefs";

constexpr float secondsPerDay = 86400;

std::string careerKey(Airport airport, std::string_view total) {
    return std::string(airportWord(airport)).append(total);
}

void addToCareer(std::string_view total, float amount) {
    const std::string key = careerKey(GameManager::airport, total);
    // A total cannot fall below 0: taking back a movement from a total of 0 leaves 0.
    store().setFloat(key, std::max(store().getFloat(key) + amount, 0.0f));
}

float sumOverAirports(std::string_view total) {
    float sum = 0;
    for (const Airport airport : allAirports)
        sum += store().getFloat(careerKey(airport, total));
    return sum;
}

std::string timeText(float seconds, std::string_view afterOneDay) {
    // Rounds to the nearest millisecond before dropping the fraction, so 59.9999 seconds reads as
    // 00:01:00 while 59.5 still reads as 00:00:59.
    const long intoDay = std::lround(static_cast<double>(std::fmod(seconds, secondsPerDay)) * 1000) / 1000;
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", intoDay / 3600 % 24, intoDay / 60 % 60, intoDay % 60);
    const float days = std::floor(seconds / secondsPerDay);
    // The caller's separator is used for exactly one day; longer times take "D ". 90187 seconds is
    // one day and 3787 seconds, so "D, " gives "1D, 01:03:07".
    return days == 0 ? clock : fmt::format("{}{}{}", days, days == 1 ? afterOneDay : "D ", clock);
}

} // namespace

Career careerAt(Airport airport) {
    const auto total = [airport](std::string_view name) {
        return store().getFloat(careerKey(airport, name));
    };
    // The order must match the fields of `Career`, which are filled by position.
    return {total(movements), total(crashes), total(timePlayed), total(delays)};
}

std::string dutyTimeText(float seconds) {
    return timeText(seconds, "D ");
}

void Stats::awake() {
    if (!stats) {
        stats = this;
        object().keepAcrossScenes();
    }
    log::debug("Stats created");
}

void Stats::start() {
    // The mark makes this a one-time step. It is written before the totals, and later starts
    // return here.
    if (store().getFloat(careerSetUpKey) != 0)
        return;
    store().setFloat(careerSetUpKey, 1);
    for (const std::string_view total : {movements, crashes, timePlayed}) {
        for (const Airport airport : allAirports) {
            // Shifts played since the store was last erased have totals but no mark.
            if (const std::string key = careerKey(airport, total); !store().has(key))
                store().setFloat(key, 0);
        }
    }
}

// Leaves `delaysIncurred` and `numPlanesWaiting` as they are; `resetGameState` sets those itself.
void Stats::reset() {
    sessionScore = 0;
    sessionLandings = 0;
    sessionTakeoffs = 0;
    sessionMishaps = 0;
    sessionTimeElapsed = 0;
    sessionSanity = 0;
}

void Stats::addToCumulativeMovements(int count) {
    addToCareer(movements, static_cast<float>(count));
}

void Stats::addToCumulativeCrashes() {
    addToCareer(crashes, 1);
}

void Stats::addToCumulativeTime() {
    addToCareer(timePlayed, 60);
}

void Stats::delay(float value) {
    delaysIncurred += value;
    // Three delays of 0.4 store nothing until the third, which adds the whole 1.2 and starts again
    // from 0. This spares the store a write on each small delay.
    if (delaysIncurred >= 1) {
        addToCareer(delays, delaysIncurred);
        delaysIncurred = 0;
    }
}

float Stats::getCumulativeMovements() {
    return sumOverAirports(movements);
}

float Stats::getCumulativeCrashes() {
    return sumOverAirports(crashes);
}

std::string Stats::getCumulativeTime() {
    return timeText(sumOverAirports(timePlayed), "D, ");
}

std::string Stats::getSessionTime() {
    return dutyTimeText(sessionTimeElapsed);
}

} // namespace zv
