/// An aircraft starts to turn as it enters a marker's hit box, which is too late for a sharp corner and too
/// early for a slight one. These place markers so that it rolls out on the centre line all the same.
#pragma once

#include "routes/airfield/airfield.h"

namespace zv {

/// Half the side of the hit box on the ground: as a rule, and once a gate's lead-in has been passed.
inline constexpr float wideBox = 40;
inline constexpr float narrowBox = 5;

/// Aircraft turn at 20 degrees a second: airliners while they taxi 20 units, floatplanes 8.
constexpr float taxiTurnRadius(bool afloat) {
    return afloat ? 24 : 60;
}

/// How far from a marker an aircraft is when it enters the hit box in this direction.
float reach(float box, Vec2 direction);

/// Where the marker of a corner belongs, given the directions in and out.
Vec2 turnMarker(Vec2 corner, Vec2 in, Vec2 out, float radius, float box);

/// Does that for each taxi marker that all the gates' traffic reaches from one direction.
void leadTurns(Airfield& airfield);

} // namespace zv
