/// Little people.
#pragma once

#include "engine/object.h"

#include <string>

namespace zv {

/// A huddle of evacuated passengers about the object's origin, which waits out of sight below the ground.
Object& addPassengerGroup(Object& parent, std::string name);

/// Spectators who stand on a level floor of `size` (x by z) about `centre`, and look along `heading`.
Object& addCrowd(Object& parent, Vec3 centre, float heading, Vec2 size);

} // namespace zv
