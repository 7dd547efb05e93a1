#include "lab/commands.h"

namespace zv::lab {

std::vector<Command> allCommands() {
    std::vector<Command> commands;
    commands.push_back(routesCommand);
    commands.push_back(flyCommand);
    commands.push_back(playCommand);
    commands.push_back(shotsCommand);
    commands.push_back(benchCommand);
    commands.push_back(monkeyCommand);
    commands.push_back(memoryCommand);
    commands.push_back(menuPicturesCommand);
    return commands;
}

} // namespace zv::lab
