/// Measuring from a place and a heading on the ground plan, in scene units: a `Vec2` is the scene's (x, z).
#pragma once

#include "engine/geometry.h"

#include <optional>

namespace zv::plan {

/// A place and a heading to measure from, such as a threshold or a gate.
struct Frame {
    Vec2 origin{};
    float heading = 0;

    Vec2 ahead() const { return headingVector(heading); }
    Vec2 at(float along, float right = 0) const;
    /// The inverse of `at`: (along, right).
    Vec2 measure(Vec2 point) const;
};

/// The frame that stands at `from` and faces `to`.
Frame facing(Vec2 from, Vec2 to);
/// Where the endless lines of two frames meet; nothing if they are parallel.
std::optional<Vec2> meeting(const Frame& a, const Frame& b);

/// The part of a convex outline that lies between `from` and `from + thickness` ahead of a frame.
Outline sliced(std::span<const Vec2> outline, const Frame& frame, float from, float thickness);

} // namespace zv::plan
