/// The lab's commands.
#pragma once

#include "lab/command.h"

namespace zv::lab {

std::vector<Command> allCommands();

} // namespace zv::lab
