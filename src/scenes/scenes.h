/// The game's scenes.
#pragma once

#include "scenes/servers.h"

#include <string_view>

namespace zv {

inline constexpr std::string_view firstScene = "Intro";

/// Makes every scene known to the running engine.
void addGameScenes(const Servers& servers = {});

} // namespace zv
