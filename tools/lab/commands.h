/// The lab's commands.
#pragma once

#include "lab/command.h"

namespace zv::lab {

// A const at namespace scope is private to its source file by default. The definitions must see
// these declarations, or the list could not link to them.
extern const Command routesCommand;
extern const Command flyCommand;
extern const Command playCommand;
extern const Command shotsCommand;
extern const Command benchCommand;
extern const Command monkeyCommand;
extern const Command memoryCommand;
extern const Command menuPicturesCommand;
extern const Command readmePicturesCommand;

std::vector<Command> allCommands();

} // namespace zv::lab
