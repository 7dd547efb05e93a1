/// What is left of an aircraft.
#pragma once

#include "engine/object.h"
#include "shift/fleet.h"

namespace zv {

/// Every direct child is a piece with a `RigidBody`, which scatters from whatever velocity it is given.
Prefab debrisPrefab(DebrisSize size);

} // namespace zv
