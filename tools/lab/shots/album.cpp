#include "lab/shots/album.h"

#include "scenes/scenes.h"
#include "state/game_manager.h"

#include <fmt/core.h>

namespace zv::lab {

void Album::sitting(std::string_view scene, const std::function<void(Studio&)>& session) {
    if (!onlyScene_.empty() && scene != onlyScene_)
        return;
    Studio studio{size_};
    resetGameState();
    addGameScenes();
    studio_ = &studio;
    scene_ = scene;
    session(studio);
    studio_ = nullptr;
    brokenSteps_ += studio.brokenSteps();
}

void Album::shoot(std::string_view what) {
    studio_->shoot(fmt::format("{}/{}{}{}.png", folder_, scene_, what.empty() ? "" : "-", what));
    ++shots_;
}

} // namespace zv::lab
