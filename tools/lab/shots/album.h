/// Where `lab shots` puts its pictures, and the groups of pictures that it takes.
#pragma once

#include "lab/studio.h"

#include <functional>
#include <string>
#include <string_view>

namespace zv::lab {

class Album {
public:
    /// With an empty `onlyScene` it wants every scene.
    Album(std::string folder, Int2 size, std::string onlyScene)
        : folder_(std::move(folder)), size_(size), onlyScene_(std::move(onlyScene)) {}

    /// Runs `session` in a studio of its own, which knows the game's scenes but has loaded none, unless
    /// pictures of this scene are not wanted.
    void sitting(std::string_view scene, const std::function<void(Studio&)>& session);
    /// During a sitting: writes "<scene>.png", or "<scene>-<what>.png".
    void shoot(std::string_view what = {});

    int shots() const { return shots_; }
    int brokenSteps() const { return brokenSteps_; }

private:
    std::string folder_;
    Int2 size_;
    std::string onlyScene_;
    Studio* studio_ = nullptr;
    std::string scene_;
    int shots_ = 0;
    int brokenSteps_ = 0;
};

// Each group has a row in shots_command.cpp.

/// Every menu screen and popup, empty and full.
void shootMenus(Album& album);
/// Every airport in a busy shift, from all four cameras, in sun and in rain.
void shootAirports(Album& album);
/// Its tower view under other settings.
void shootSettings(Album& album);
/// A flight from landing to take-off, and every emergency and effect, in real shifts and from the tower.
void shootSights(Album& album);
/// The full circle from each tower, early in a shift with the other runway configuration.
void shootSurroundings(Album& album);
/// Every stand, with its bridge and its vehicles, as a shift begins.
void shootStands(Album& album);
/// A close-up of every aircraft template, and every effect at work.
void shootModels(Album& album);
/// Its instruction panels, popups and other windows.
void shootInterface(Album& album);

} // namespace zv::lab
