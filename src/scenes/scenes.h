/// The game's scenes.
#pragma once

#include "scenes/servers.h"

#include <string_view>

namespace zv {

inline constexpr std::string_view firstScene = "Intro";

/// Makes every scene known to the running engine.
void addGameScenes(const Servers& servers = {});

/// For when the program ends, however it is told to: a record set in the running shift is not to be lost.
void saveShiftInProgress();

} // namespace zv
