/// Where an airframe's wings, tail and engines lie, worked out from its row. Metres, in the airframe's own
/// space, for the right-hand side.
#pragma once

#include "art/aircraft/airframe.h"

#include <vector>

namespace zv {

/// One cut through a wing, a fin or a tailplane.
struct Chord {
    Vec3 leadingEdge;
    float length;
    /// As a share of the length.
    float thickness = 0.1f;

    Vec3 at(float share) const { return leadingEdge - axisZ * (length * share); }
};

/// From root to tip.
using Aerofoil = std::vector<Chord>;

Aerofoil wingOf(const Airframe& airframe);
/// The wing's chord this far from the centre line.
Chord wingAt(const Airframe& airframe, float x);
/// None, one or two, each beginning at the wing's tip.
std::vector<Aerofoil> wingletsOf(const Airframe& airframe);

/// Its first chord is buried in the fuselage.
Aerofoil finOf(const Airframe& airframe);
/// Empty if it has none.
Aerofoil tailplaneOf(const Airframe& airframe);

/// The middle of an engine's intake, or its propeller's hub.
Vec3 frontOf(const Airframe& airframe, const Airframe::Engine& engine);

/// The stations of the doors along one side, from the front.
std::vector<float> doorsOf(const Airframe& airframe);

} // namespace zv
