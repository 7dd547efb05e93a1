/*
 * Looks up the ids and titles of the score boards in constant tables, and formats times for them.
 * The rows follow the order of `Airport` and the columns that of `GameMode`, so a change to either
 * enum needs the same change here.
 */
#include "leaderboards/boards.h"

#include <fmt/core.h>

#include <cmath>

namespace zv {
namespace {

struct AirportBoards {
    std::string_view title;
    /// By `GameMode`; 0 for none.
    std::array<int, allGameModes.size()> ids;
};

// Ids left out at the end of a row become 0: Kingston lists four, so its two fire modes have no
// board.
constexpr std::array<AirportBoards, allAirports.size()> boards{{
    {"KINGSTON", {203, 201, 202, 204}},
    {"TORONTO ISLAND", {215, 213, 214, 216}},
    {"ROCKY MOUNTAIN", {211, 209, 210, 212}},
    {"LAGUARDIA", {207, 205, 206, 208}},
    {"VANCOUVER", {219, 217, 218, 220}},
    {"CASTLEGAR", {223, 221, 233, 234, 222, 224}},
    {"LOS ANGELES", {227, 225, 226, 228}},
    {"BOSTON", {231, 229, 230, 232}},
}};

constexpr std::array<std::string_view, allGameModes.size()> modeTitles{
    "CONTINUOUS PLAY", "BUILDING TRAFFIC", "TIME TRIAL", "MOVE 100", "FIRE CHALLENGE", "LARGE FIRE"};

} // namespace

std::optional<int> boardOf(Airport airport, GameMode mode) {
    const int id = boards.at(indexOf(airport)).ids.at(indexOf(mode));
    return id != 0 ? std::optional{id} : std::nullopt;
}

std::string_view titleOf(Airport airport) {
    return boards.at(indexOf(airport)).title;
}

std::string_view titleOf(GameMode mode) {
    return modeTitles.at(indexOf(mode));
}

std::string convertTimeForDisplay(float seconds) {
    // Both parts are floored because the format alone would round: 59.7 seconds would read "0:60"
    // and not "0:59".
    return fmt::format("{:.0f}:{:02.0f}", std::floor(seconds / 60), std::floor(std::fmod(seconds, 60.0f)));
}

} // namespace zv
