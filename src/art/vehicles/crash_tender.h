/// The airport's fire engine.
#pragma once

#include "engine/graphics/particles.h"
#include "engine/object.h"

#include <string>

namespace zv {

/// What a `FireTruck` on `vehicle` works with.
struct CrashTenderModel {
    Object& vehicle;
    ParticleEffect& spray; ///< Reaches a fire about 200 units ahead.
    Object& light_left;
    Object& light_right;
};

/// It waits out of sight below the ground. Its origin is where its wheels touch.
CrashTenderModel addCrashTender(Object& parent, std::string name);

} // namespace zv
