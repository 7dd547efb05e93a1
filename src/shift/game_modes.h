/// The rules of the game modes, as functions of the shift's counters.
#pragma once

#include "state/enums.h"

#include <span>
#include <string>
#include <string_view>

namespace zv {

inline constexpr float timeTrialSeconds = 900;
inline constexpr float move100Movements = 100;

bool crashEndsShift(GameMode mode);
/// The traffic-rate setting has no say in such a mode.
bool setsOwnTrafficRate(GameMode mode);

/// What the player is told on reaching this many movements; usually nothing.
std::string progressMessage(GameMode mode, int movements);

struct TrafficLevel {
    int fromMovements;
    float busyness;
    std::string_view announcement;
};

/// In `buildingTraffic`.
const TrafficLevel& trafficLevelAt(int movements);

/// A time trial sends as much traffic as the player is keeping up with.
float timeTrialRate(int planesWaiting, float movements);

struct Reminder {
    float secondsElapsed;
    std::string_view message;
};

/// In order.
std::span<const Reminder> timeTrialReminders();

} // namespace zv
