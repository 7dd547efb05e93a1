/// What is left of an aircraft.
#pragma once

#include "engine/object.h"

namespace zv {

enum class DebrisSize { debris747, debris767, debris757, debris320, debrisDH8, debris_floater };

/// Every direct child is a piece with a `RigidBody`, which scatters from whatever velocity it is given.
Prefab debrisPrefab(DebrisSize size);

} // namespace zv
