/// Cars for an airport's roads.
#pragma once

#include "engine/object.h"
#include "presentation/vehicles/car_movement.h"

#include <span>

namespace zv {

/// Lays the waypoints of `loop` out along the right-hand lane of a level road and back along the other, and
/// spreads cars over them. A scene can hold each loop once. The two loops of four waypoints only suit a
/// straight road; the others follow a centre line of up to 16 points exactly. The road should be 18 units
/// wide or more.
void addRoadTraffic(Object& parent, CarLoop loop, std::span<const Vec2> centreLine, float height, int cars);

} // namespace zv
