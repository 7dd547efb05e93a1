/// The meshes of an aircraft, in scene units about the point of the ground below its origin.
#pragma once

#include "art/aircraft/airframe.h"
#include "art/aircraft/livery.h"
#include "art/aircraft/skinning.h"

namespace zv {

/// All but its wheels, fans and propellers; to be shown with its `paintwork`.
SharedMesh airframeMesh(const Airframe& airframe, const Livery& livery, Detail detail);

/// Its legs and wheels. Null if it has none.
SharedMesh landingGearMesh(const Airframe& airframe, Detail detail);

} // namespace zv
