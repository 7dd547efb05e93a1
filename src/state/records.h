/// The keys under which the store keeps each airport's best results (floats) and awards (integers, 1 once
/// earned).
#pragma once

#include "state/enums.h"

#include <array>
#include <string>

namespace zv {

/// The modes that have a best result and an award at every airport. The fire modes keep their times apart.
inline constexpr auto trafficModes = membersUpTo<GameMode::move100>();

/// "jamaica_cp". `mode` is one of `trafficModes`.
std::string bestResultKey(Airport airport, GameMode mode);

/// "CPjamaica". `mode` is one of `trafficModes`.
std::string modeAwardKey(Airport airport, GameMode mode);

/// "ZVjamaica": earned with the last of the airport's four mode awards.
std::string airportAwardKey(Airport airport);

/// How many movements in one shift earn a mode's award. `mode` is one of `trafficModes`.
float movementsForAward(GameMode mode);
/// Whether a mode's result is its landings and take-offs, rather than points or a time.
bool countsMovements(GameMode mode);
bool awardEarned(std::string_view key);

/// A fire mode's result is this less the seconds it took, so that a faster run is a higher score.
inline constexpr int fireResultOfNoTime = 100000;
/// Of a float: the result of the last run. `mode` is a fire mode.
std::string_view lastFireResultKey(GameMode mode);
/// Of a text: the best time, as "7:05". `mode` is a fire mode.
std::string_view bestFireTimeKey(GameMode mode);

} // namespace zv
