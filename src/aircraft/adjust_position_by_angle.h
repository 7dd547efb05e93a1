/// Moves a point on the ground backwards along a heading. Use X and Z in pairs, with the same heading.
#pragma once

#include "engine/math.h"
#include "state/enums.h"

namespace zv::AdjustPositionByAngle {

/// Where an aircraft stands for its door to be at the given point.
float adjustInstantiationX(float xPos, AircraftType type, float heading);
float adjustInstantiationZ(float zPos, AircraftType type, float heading);
/// Both at once, on the ground.
inline Vec3 parkingPlace(Vec2 door, AircraftType type, float heading) {
    return {adjustInstantiationX(door.x, type, heading), 0, adjustInstantiationZ(door.y, type, heading)};
}

/// Where an aircraft taxiing in must aim to stop: nine tenths of that distance back.
float adjustGateStopX(float xPos, AircraftType type, float heading);
float adjustGateStopZ(float zPos, AircraftType type, float heading);

/// One extension of an approach: 1500 units further from the runway.
float adjustWaypointX(float xPos, float runwayHeading);
float adjustWaypointZ(float zPos, float runwayHeading);

} // namespace zv::AdjustPositionByAngle
