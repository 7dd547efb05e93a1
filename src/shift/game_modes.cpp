/*
 * Keeps the rules of the modes as tables and small functions without state of their own. The
 * caller passes in its counters and gets back a message, a traffic level or a rate, and it is for
 * the caller to act on them. The returned references and spans point at constant tables.
 */
#include "shift/game_modes.h"

#include <fmt/core.h>

#include <algorithm>

namespace zv {
namespace {

using enum GameMode;

struct Milestone {
    GameMode mode;
    int movements;
    std::string_view message;
};

constexpr Milestone milestones[] = {
    {continuousPlay, 5, "5 planes moved!"},
    {continuousPlay, 10, "You've moved 10 planes!"},

    {timeTrial, 5, "5 planes moved!"},
    {timeTrial, 10, "10 planes moved..."},
    {timeTrial, 20, "You've moved 20 planes!"},
    {timeTrial, 30, "30 planes!  You are doing great!"},
    {timeTrial, 40, "40 planes! Keep them rolling!!"},
    {timeTrial, 50, "50 planes! Wow!!"},
    {timeTrial, 60, "YOU ARE A MACHINE!!"},

    {move100, 5, "5 planes moved!"},
    {move100, 10, "10 planes moved!  90 to go!"},
    {move100, 20, "You've moved 20 planes!  Keep them moving!"},
    {move100, 30, "Successfully moved 30 planes!"},
    {move100, 50, "50 planes moved!  50 to go!"},
    {move100, 75, "You've moved 75 planes!  Only 25 to go!"},
    {move100, 90, "90 planes moved, you're almost there!"},
};

// Rows must stay in ascending order, because the lookup keeps the last one reached. The row for 0
// movements makes the list complete from the start.
constexpr TrafficLevel trafficLevels[] = {
    {0, 4, ""},
    {10, 5, "The traffic rate is increasing..."},
    {20, 6, "Great job! Adding a little more traffic..."},
    {30, 7, "Let's see if you can handle more traffic..."},
    {40, 8, "Turning up the traffic rate..."},
    {60, 9, "The traffic rate is increasing..."},
    {95, 10, "Can you handle LEVEL 10 traffic?"},
    {130, 11, "Adding more traffic..."},
    {160, 12, "Adding even more traffic."},
    {185, 13, "It's about to get even busier!"},
    {210, 14, "A little more traffic..."},
    {235, 15, "Here comes Max Traffic!!"},
};

// Counted from the start of a trial of 900 seconds, so 300 leaves 10 minutes and 780 leaves 2. A
// change of that length makes these texts wrong.
constexpr Reminder reminders[] = {
    {300, "10 minutes to go!  Keep those planes moving!"},
    {600, "Only 5 minutes left!  Let's push some tin!"},
    {780, "Hurry!  Only 2 minutes left!"},
};

} // namespace

bool crashEndsShift(GameMode mode) {
    return mode == buildingTraffic || mode == timeTrial || mode == move100;
}

bool setsOwnTrafficRate(GameMode mode) {
    return mode == buildingTraffic || mode == timeTrial;
}

std::string progressMessage(GameMode mode, int movements) {
    // Takes over at 25, 50, 75 and so on, after the table's messages for 5 and 10. Zero is kept
    // out because it too divides by 25.
    if (mode == continuousPlay && movements > 0 && movements % 25 == 0)
        return fmt::format("You've moved {} planes!", movements);
    for (const Milestone& milestone : milestones)
        if (milestone.mode == mode && milestone.movements == movements)
            return std::string{milestone.message};
    return {};
}

const TrafficLevel& trafficLevelAt(int movements) {
    // 25 movements pass the rows for 0, 10 and 20 but not 30, which gives a busyness of 6. A count
    // below zero stays on the first row.
    const TrafficLevel* reached = trafficLevels;
    for (const TrafficLevel& level : trafficLevels)
        if (movements >= level.fromMovements)
            reached = &level;
    return *reached;
}

float timeTrialRate(int planesWaiting, float movements) {
    // Takes off 2 at the start, 1 after one movement and nothing from the second on. With 3 planes
    // waiting the rate is 5 at first and 7 later; with 8 or more it rests at the floor of 2.
    const float gentleStart = std::max(2 - movements, 0.0f);
    return std::max(10 - static_cast<float>(planesWaiting) - gentleStart, 2.0f);
}

std::span<const Reminder> timeTrialReminders() {
    return reminders;
}

} // namespace zv
