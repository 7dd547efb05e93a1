/*
 * Copies the commands into one list, so they must be initialised before the call.
 */
#include "lab/commands.h"

namespace zv::lab {

std::vector<Command> allCommands() {
    return {routesCommand, flyCommand,    playCommand,         shotsCommand,         benchCommand,
            monkeyCommand, memoryCommand, menuPicturesCommand, readmePicturesCommand};
}

} // namespace zv::lab
