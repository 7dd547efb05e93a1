/*
 * Lets the monkey loose from the command line and prints what came of it as one JSON object. The
 * bench gets a faulty server and a fast calendar, and the first scene is loaded before the monkey
 * starts, since it begins wherever the rig is.
 */
#include "engine/clock.h"
#include "engine/shell.h"
#include "lab/commands.h"
#include "lab/monkey/monkey.h"
#include "lab/monkey/wild_server.h"
#include "lab/studio.h"
#include "scenes/scenes.h"

#include <fmt/format.h>

namespace zv::lab {
namespace {

/// An hour passes in a second, so that the notices fall due, and the day of the run does not matter.
class HastyCalendar : public Shell {
public:
    // Each step counts as a minute, so 60 steps make 3,600 seconds.
    double utcSeconds() const override { return static_cast<double>(gameClock().step()) * 60; }
};

bool letLoose(const Arguments& arguments) {
    const auto seed = static_cast<std::uint64_t>(arguments.integer("seed"));
    WildServer server{seed};
    HastyCalendar calendar;
    return onTheBench(arguments, {.seed = seed, .webClient = &server, .shell = &calendar}, [&](Rig& rig) {
        addGameScenes(WildServer::addresses());
        rig.load(firstScene);
        // The inverted seed keeps the monkey's draws from echoing the server's, which start from
        // the seed itself.
        Monkey monkey{rig, ~seed};
        monkey.run(static_cast<std::uint64_t>(std::max(arguments.integer("steps"), 1)));

        fmt::print(R"({{"steps": {}, "scenes": ["{}"], )", gameClock().step(),
                   fmt::join(monkey.witness().scenes(), R"(", ")"));
        // Each deed brings its own trailing comma, so a fixed member has to follow to close the
        // object.
        for (const auto& [deed, count] : monkey.witness().deeds())
            fmt::print(R"("{}": {}, )", deed, count);
        fmt::print("\"submissions\": {}, \"brokenSteps\": {}}}\n", server.scoresReceived(),
                   rig.brokenSteps());
        return rig.brokenSteps() == 0;
    });
}

} // namespace

const Command monkeyCommand{
    "monkey",
    "Starts at the main menu and pokes the game at random",
    {{"seed", "One seed, one outcome"}, {"steps", "Of the engine, sixty to a second"}, drawnAtOption},
    letLoose};

} // namespace zv::lab
