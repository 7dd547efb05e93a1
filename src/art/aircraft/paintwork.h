/// Paints an airframe in a livery: one picture that holds the fuselage, unrolled, the side of the fin and a
/// wing. Its corners are white, so a part without texture coordinates shows its own colour.
#pragma once

#include "art/aircraft/airframe.h"
#include "art/aircraft/livery.h"
#include "engine/picture.h"

namespace zv {

Sprite paintwork(const Airframe& airframe, const Livery& livery);

/// From a section's `u` and a turn of the outline.
Vec2 fuselageUv(float u, float turn);
/// From shares of the span and of the chord.
Vec2 wingUv(float span, float chord);

/// The rectangle about an airframe's fin as seen from the side, in (station, height).
struct FinSheet {
    explicit FinSheet(const Airframe& airframe);

    Vec2 uvOf(Vec3 point) const;

    Vec2 low;
    Vec2 high;
};

/// What wings and tailplanes are, under their markings.
Colour wingColour(const Airframe& airframe, const Livery& livery);

} // namespace zv
