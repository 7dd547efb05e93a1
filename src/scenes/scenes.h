/// The game's scenes.
#pragma once

#include <string_view>

namespace zv {

inline constexpr std::string_view firstScene = "Intro";

/// Makes every scene known to the running engine.
void addGameScenes();

} // namespace zv
