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

} // namespace zv
