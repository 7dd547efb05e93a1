#include "engine/clock.h"
#include "lab/commands.h"
#include "lab/monkey/monkey.h"
#include "scenes/scenes.h"

#include <fmt/format.h>

namespace zv::lab {
namespace {

bool letLoose(const Arguments& arguments) {
    const auto seed = static_cast<std::uint64_t>(arguments.integer("seed"));
    Rig rig{{.seed = seed}};
    addGameScenes();
    rig.load(firstScene);

    Monkey monkey{rig, ~seed};
    monkey.run(static_cast<std::uint64_t>(std::max(arguments.integer("steps"), 1)));
    fmt::print("{{\"steps\":{},\"scenes\":[\"{}\"],\"brokenSteps\":{}}}\n", gameClock().step(),
               fmt::join(monkey.scenesSeen(), "\",\""), rig.brokenSteps());
    return rig.brokenSteps() == 0;
}

} // namespace

const Command monkeyCommand{
    "monkey",
    "Starts at the main menu and pokes the game at random",
    {{"seed", "One seed, one outcome"}, {"steps", "Of the engine, sixty to a second"}},
    letLoose};

} // namespace zv::lab
