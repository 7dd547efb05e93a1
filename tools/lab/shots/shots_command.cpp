/*
 * Runs the groups of pictures that were asked for, in table order, against one album that collects
 * their shots and counts broken steps. The counts are then printed as one line of JSON and decide
 * the command's result.
 */
#include "lab/commands.h"
#include "lab/shots/album.h"

#include <fmt/core.h>

#include <filesystem>

namespace zv::lab {
namespace {

struct Group {
    std::string_view name;
    void (*shoot)(Album&);
};

constexpr Group groups[]{
    {"menus", shootMenus},   {"airports", shootAirports},         {"settings", shootSettings},
    {"sights", shootSights}, {"surroundings", shootSurroundings}, {"stands", shootStands},
    {"models", shootModels}, {"interface", shootInterface},
};

bool shots(const Arguments& arguments) {
    std::filesystem::create_directories(arguments.text("out"));
    Album album{arguments.text("out"), arguments.size("size"), arguments.text("scene")};
    const std::string& only = arguments.text("group");
    // An empty name runs the whole table. A name that matches no entry runs nothing, and the shot
    // count below turns that into a failure.
    for (const Group& group : groups)
        if (only.empty() || only == group.name)
            group.shoot(album);

    // Doubled braces print as single ones, for example {"shots": 12, "brokenSteps": 0}.
    fmt::print("{{\"shots\": {}, \"brokenSteps\": {}}}\n", album.shots(), album.brokenSteps());
    return album.shots() > 0 && album.brokenSteps() == 0;
}

} // namespace

const Command shotsCommand{"shots",
                           "Takes pictures of the scenes with the real renderer",
                           {{"size", "Such as 1920x1080"},
                            {"out", "The folder for the PNGs"},
                            {"scene", "Only this scene", ""},
                            {"group", "Only this group of pictures, such as menus or airports", ""}},
                           shots};

} // namespace zv::lab
