/// The stages of an airport scene that make what the shift commands on the ground. They come after
/// `buildTower`, and hand what they make to its shift controller.
#pragma once

#include "engine/object.h"

namespace zv {

struct Airfield;

/// Of the pavement, or of the water at an airfield that is afloat.
float surfaceHeight(const Airfield& field);

void buildGates(Object& root, const Airfield& field);
/// The crash tenders and the evacuated passengers; and the forest fire, where there is one.
void buildEmergencyServices(Object& root, const Airfield& field);
void buildWindSocks(Object& root, const Airfield& field);

} // namespace zv
