/// Every menu screen in every state that looks different: empty and full, at each airport, with each popup.
#pragma once

#include "lab/rig.h"

#include <string>
#include <vector>

namespace zv::lab {

struct MenuView {
    std::string scene;
    /// Empty for the scene as a new player finds it.
    std::string what;
    /// Brings it up in a fresh rig that knows the game's scenes.
    std::function<void(Rig&)> show;
};

std::vector<MenuView> menuViews();

} // namespace zv::lab
