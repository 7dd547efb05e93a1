/// The score server keeps one board for each pair of airport and game mode. This is what its screens share.
#pragma once

#include "state/enums.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

/// The server's id of a board. The fire modes have one only at Castlegar.
std::optional<int> boardOf(Airport airport, GameMode mode);

/// "KINGSTON".
std::string_view titleOf(Airport airport);
/// "CONTINUOUS PLAY".
std::string_view titleOf(GameMode mode);

/// Minutes and seconds, however long: "0:05", "100:00".
std::string convertTimeForDisplay(float seconds);

} // namespace zv
