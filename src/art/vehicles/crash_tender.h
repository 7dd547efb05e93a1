/// The airport's fire engine.
#pragma once

#include "engine/graphics/particles.h"
#include "engine/object.h"

#include <string>

namespace zv {

struct Landscape;

/// What a `FireTruck` on `vehicle` works with.
struct CrashTenderModel {
    Object& vehicle;
    ParticleEffect& spray; ///< Reaches a fire about 200 units ahead.
    Object& light_left;
    Object& light_right;
};

/// It waits out of sight below the ground. Its origin is where its wheels touch.
CrashTenderModel addCrashTender(Object& parent, std::string name);

/// A tender sets out from a fixed distance, which may be over water. This shows it only once it is on land.
void keepAshore(Object& vehicle, const Landscape& landscape);

} // namespace zv
