/// The lab's commands.
#pragma once

#include "lab/command.h"

namespace zv::lab {

extern const Command routesCommand;
extern const Command flyCommand;
extern const Command playCommand;

std::vector<Command> allCommands();

} // namespace zv::lab
