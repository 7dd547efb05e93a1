/// The stages by which an aircraft's object is furnished.
#pragma once

#include "art/aircraft/airframe.h"
#include "art/aircraft/livery.h"
#include "engine/object.h"

#include <string>

namespace zv {

class Aircraft;

/// A child that is placed and measured in scene units, whatever the aircraft's own scale.
Object& addFitting(Object& aircraft, std::string name, Vec3 place);

/// Those that its type can need: fires, smoke and chutes, wakes, or a load of water. All start hidden.
void addEffects(Aircraft& aircraft, const Airframe& airframe);

/// The model itself, with its turning rotors, its lights and the silhouette in its child "shadow".
void addLooks(Object& aircraft, const Airframe& airframe, const Livery& livery);

} // namespace zv
