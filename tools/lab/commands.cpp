#include "lab/commands.h"

namespace zv::lab {

std::vector<Command> allCommands() {
    std::vector<Command> commands;
    return commands;
}

} // namespace zv::lab
