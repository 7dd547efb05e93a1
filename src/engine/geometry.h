/// Lines and polygons in a plane. A polygon is its corners in order, either way round, and does not cross
/// itself.
#pragma once

#include "engine/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zv {

using Outline = std::vector<Vec2>;

inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A quarter turn clockwise: on the map, to the right of a heading.
inline Vec2 rightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// The direction of `step`, or zero for no step.
Vec2 directionOf(Vec2 step);
/// From 0 to 180 degrees.
float angleBetween(Vec2 a, Vec2 b);

Vec2 nearestOnSegment(Vec2 point, Vec2 from, Vec2 to);
float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);
float distanceToLine(Vec2 point, std::span<const Vec2> line);

/// Positive when the corners run anticlockwise.
float signedArea(std::span<const Vec2> polygon);
bool inside(Vec2 point, std::span<const Vec2> polygon);
bool encloses(std::span<const Vec2> convex, std::span<const Vec2> polygon);
/// To the polygon's edge: negative inside.
float signedDistance(Vec2 point, std::span<const Vec2> polygon);

/// The convex outline round some points, anticlockwise.
Outline convexHull(Outline points);

/// Three indices a triangle, each running anticlockwise.
std::vector<std::uint32_t> triangulate(std::span<const Vec2> polygon);

/// For each corner of a line, the step that moves both its edges one unit to the right. Sharp corners are
/// held short.
Outline mitres(std::span<const Vec2> line, bool closed);

/// Replaces each corner by an arc of this radius, or a tighter one where the edges are short.
Outline roundCorners(std::span<const Vec2> line, float radius, bool closed, float degreesPerPiece = 15);

/// Leaves out the corners that a line can do without and still pass within `tolerance` of them.
Outline simplified(std::span<const Vec2> line, float tolerance);

/// Anticlockwise.
Outline circleOutline(Vec2 centre, float radius, int corners);
/// Anticlockwise about the origin.
Outline rectangle(Vec2 size);

} // namespace zv
