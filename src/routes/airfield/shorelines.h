/// The outlines of land that an airport's file only hints at.
#pragma once

#include "routes/airfield/airfield.h"

namespace zv {

/// Round everything that the airfield has, with room for a verge.
Outline groundsOf(const Airfield& field);

/// Rounds the corners off and lets the edges wander, in finer detail the nearer they are to `centre`.
Outline weathered(Outline outline, Vec2 centre);

} // namespace zv
