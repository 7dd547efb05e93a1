/*
 * Steps a point back by working out one coordinate per call. Each adjust function picks a
 * distance, the type's door distance or a fixed extension, and passes it to backX or backZ. Both
 * turn the heading into the angle heading - 90, whose cosine is the x part of the direction and
 * whose negated sine is the z part.
 */
#include "aircraft/adjust_position_by_angle.h"

#include "aircraft/aircraft_types.h"
#include "engine/math.h"

#include <cmath>

namespace zv::AdjustPositionByAngle {
namespace {

constexpr float gateStopShare = 0.9f;
constexpr float approachExtension = 1500;

float backX(float xPos, float heading, float distance, float share = 1) {
    return xPos - std::cos((heading - 90) * degToRad) * distance * share;
}

// At heading 0 the sine is -1, so a distance of 100 takes z from 500 to 400 and leaves x alone.
float backZ(float zPos, float heading, float distance, float share = 1) {
    return zPos + std::sin((heading - 90) * degToRad) * distance * share;
}

} // namespace

float adjustInstantiationX(float xPos, AircraftType type, float heading) {
    return backX(xPos, heading, doorDistance(type));
}

float adjustInstantiationZ(float zPos, AircraftType type, float heading) {
    return backZ(zPos, heading, doorDistance(type));
}

float adjustGateStopX(float xPos, AircraftType type, float heading) {
    return backX(xPos, heading, doorDistance(type), gateStopShare);
}

float adjustGateStopZ(float zPos, AircraftType type, float heading) {
    return backZ(zPos, heading, doorDistance(type), gateStopShare);
}

float adjustWaypointX(float xPos, float runwayHeading) {
    return backX(xPos, runwayHeading, approachExtension);
}

float adjustWaypointZ(float zPos, float runwayHeading) {
    return backZ(zPos, runwayHeading, approachExtension);
}

} // namespace zv::AdjustPositionByAngle
