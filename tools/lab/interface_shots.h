/// Pictures of the shift's interface: each instruction panel as a flight comes to it, and each window.
#pragma once

#include "lab/rig.h"

#include <functional>
#include <string>

namespace zv::lab {

/// Plays two shifts at Kingston, the second to a crash, and calls `shoot` with a name for each sight on the
/// way.
void tourInterface(Rig& rig, const std::function<void(const std::string& what)>& shoot);

} // namespace zv::lab
