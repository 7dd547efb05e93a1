/// Pictures of every aircraft and every effect by itself, on a bare apron or on open water.
#pragma once

#include "lab/studio.h"

#include <functional>
#include <string>

namespace zv::lab {

/// Keeps what the studio now shows under this name.
using Shutter = std::function<void(const std::string& what)>;

/// Both load a scene of their own.
void showAircraft(Studio& studio, const Shutter& shoot);
void showEffects(Studio& studio, const Shutter& shoot);

} // namespace zv::lab
