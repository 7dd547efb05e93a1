#include "lab/commands.h"

namespace zv::lab {

std::vector<Command> allCommands() {
    std::vector<Command> commands;
    commands.push_back(routesCommand);
    commands.push_back(flyCommand);
    commands.push_back(playCommand);
    return commands;
}

} // namespace zv::lab
