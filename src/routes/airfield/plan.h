/// Geometry on the ground plan, in scene units: a `Vec2` is the scene's (x, z).
#pragma once

#include "engine/math.h"

#include <optional>
#include <span>
#include <vector>

namespace zv::plan {

/// A direction turned 90 degrees to the right.
inline Vec2 rightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// The angle between two unit directions, 0 to 180 degrees.
float angleBetween(Vec2 a, Vec2 b);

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

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);
float distanceToLine(Vec2 point, std::span<const Vec2> line);
bool inside(Vec2 point, std::span<const Vec2> outline);
/// The convex outline round some points, anticlockwise on a map with north up.
std::vector<Vec2> hull(std::vector<Vec2> points);
/// The part of a convex outline that lies between `from` and `from + thickness` ahead of a frame.
std::vector<Vec2> sliced(std::span<const Vec2> outline, const Frame& frame, float from, float thickness);

} // namespace zv::plan
