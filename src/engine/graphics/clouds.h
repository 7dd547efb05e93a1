/// Fair-weather clouds: a ring of painted heaps, too far off for the camera's travels to shift them.
#pragma once

#include "engine/graphics/frame.h"
#include "engine/graphics/viewpoint.h"

namespace zv {

/// As many as the lighting's cloud cover asks for, where they have drifted to by that time.
void addClouds(Billboards& billboards, const Viewpoint& viewpoint, Lighting lighting, float seconds);

} // namespace zv
