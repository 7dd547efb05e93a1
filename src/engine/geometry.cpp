/*
 * Measures, tests and builds lists of points, keeping no state between calls. The work rests on
 * two things: the sign of `cross`, which is positive for a left turn, and the distance to a
 * segment, from which the distances to lines and polygons and the simplifying of lines follow.
 * Points are read through spans or taken as copies and results are new vectors, so a caller's
 * points stay as they were. The outlines built here do not repeat their first corner at the end.
 */
#include "engine/geometry.h"

#include <numeric>

namespace zv {
namespace {

// Needs `a`, `b`, `c` anticlockwise. Points on an edge count as inside, so a corner that touches
// the cut blocks it.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

/// Whether the corner `b` of an anticlockwise ring can be cut off without leaving the polygon.
bool isEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> polygon, std::span<const std::uint32_t> ring) {
    // The strict sign turns away straight and inward corners. Points equal to a corner are skipped
    // by position, not by index, so a second corner at the same place does not block the ear.
    return cross(b - a, c - b) > 0 && std::ranges::none_of(ring, [&](std::uint32_t index) {
               const Vec2 p = polygon[index];
               return p != a && p != b && p != c && inTriangle(p, a, b, c);
           });
}

/// The corners either side of one; at the end of an open line, the corner itself.
std::pair<Vec2, Vec2> neighbours(std::span<const Vec2> line, std::size_t i, bool closed) {
    // The line must not be empty, or this wraps round; the callers ask from within loops over its
    // corners.
    const std::size_t last = line.size() - 1;
    return {line[i > 0 ? i - 1 : closed ? last : i], line[i < last ? i + 1 : closed ? 0 : i]};
}

} // namespace

Vec2 directionOf(Vec2 step) {
    const float length = glm::length(step);
    return length > 0 ? step / length : Vec2{0};
}

float angleBetween(Vec2 a, Vec2 b) {
    // The arctangent stays accurate near 0 and 180 degrees, where an arccosine loses digits. `abs`
    // drops the side of the turn.
    return std::atan2(std::abs(cross(a, b)), glm::dot(a, b)) * radToDeg;
}

Vec2 nearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = glm::dot(along, along);
    // The share of the way along, held to the ends: from (0, 0) to (10, 0), the point (13, 4)
    // gives 130 / 100, held to 1, so (10, 0). A segment of no length would divide by zero.
    return squared > 0 ? from + along * clamp01(glm::dot(point - from, along) / squared) : from;
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    return glm::distance(point, nearestOnSegment(point, from, to));
}

float distanceToLine(Vec2 point, std::span<const Vec2> line) {
    // Stays infinite for a line of fewer than two points, which has no segment.
    float nearest = INFINITY;
    for (std::size_t i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(point, line[i - 1], line[i]));
    return nearest;
}

float signedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    // Sums a fan of triangles from the first corner; those outside an inward bend count negative
    // and cancel. Fewer than three corners give 0.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        twice += cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return twice / 2;
}

bool inside(Vec2 point, std::span<const Vec2> polygon) {
    bool within = false;
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const Vec2 a = polygon[before];
        const Vec2 b = polygon[i];
        // Counts the edges crossed by a ray towards +x; an odd number means inside. As one end
        // must be above and the other not, level edges are skipped, which avoids dividing by zero,
        // and a corner on the ray is not counted twice.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            within = !within;
    }
    return within;
}

bool encloses(std::span<const Vec2> convex, std::span<const Vec2> polygon) {
    // Testing corners is enough because the outer shape is convex. An empty `polygon` counts as
    // enclosed.
    return std::ranges::all_of(polygon, [&](Vec2 corner) { return inside(corner, convex); });
}

float signedDistance(Vec2 point, std::span<const Vec2> polygon) {
    float nearest = INFINITY;
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++)
        nearest = std::min(nearest, distanceToSegment(point, polygon[before], polygon[i]));
    return inside(point, polygon) ? -nearest : nearest;
}

Outline convexHull(Outline points) {
    std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
    Outline outline;
    // The lower chain from left to right, then the upper one back.
    for (int chain = 0; chain < 2 && !points.empty(); ++chain) {
        const std::size_t start = outline.size();
        for (const Vec2 point : points) {
            // Drops the last point while it makes a right turn or none, so (1, 0) goes between (0,
            // 0) and (2, 0). `start` keeps the upper chain from eating into the lower.
            while (outline.size() >= start + 2 &&
                   cross(outline.back() - outline[outline.size() - 2], point - outline.back()) <= 0)
                outline.pop_back();
            outline.push_back(point);
        }
        // The last point of a chain is the first of the next, so it is left for that one to add.
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

std::vector<std::uint32_t> triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint32_t> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    // The ear test needs an anticlockwise ring. Reversing the indices leaves the polygon alone and
    // makes the triangles anticlockwise too.
    if (signedArea(polygon) < 0)
        std::ranges::reverse(ring);

    std::vector<std::uint32_t> triangles;
    std::size_t at = 0;
    std::size_t misses = 0;
    // Cuts off ears until two corners are left: a square gives {3, 0, 1}, then {1, 2, 3}. Each
    // round either moves on or, in the end, drops a corner, so the loop ends.
    while (ring.size() >= 3) {
        at %= ring.size();
        const std::uint32_t a = ring[(at + ring.size() - 1) % ring.size()];
        const std::uint32_t b = ring[at];
        const std::uint32_t c = ring[(at + 1) % ring.size()];
        const bool ear = isEar(polygon[a], polygon[b], polygon[c], polygon, ring);
        if (ear)
            triangles.insert(triangles.end(), {a, b, c});
        // A whole round without an ear means that what is left has no area, or crosses itself.
        if (ear || ++misses > ring.size()) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
        // After a cut the next corner has slid into this place, so this passes over it, which
        // spreads the cuts round the ring instead of fanning them from one corner.
        ++at;
    }
    return triangles;
}

Outline mitres(std::span<const Vec2> line, bool closed) {
    constexpr float longest = 2.5f;
    Outline steps(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto [before, after] = neighbours(line, i, closed);
        const Vec2 in = directionOf(line[i] - before);
        const Vec2 out = directionOf(after - line[i]);
        const Vec2 through = directionOf(in + out);
        // The dot products are the cosine of half the turn: a right angle gives 1 / 0.707, a step
        // of 1.41. At an open end one direction is zero, and the larger product, 1, gives a plain
        // unit step. The last term caps the length at `longest`.
        steps[i] = rightOf(through) / std::max({glm::dot(through, in), glm::dot(through, out), 1 / longest});
    }
    return steps;
}

Outline roundCorners(std::span<const Vec2> line, float radius, bool closed, float degreesPerPiece) {
    Outline rounded;
    const auto add = [&](Vec2 point) {
        // Drops points that all but coincide, as where two arcs meet in the middle of a short
        // edge.
        if (rounded.empty() || glm::distance(rounded.back(), point) > radius / 1000)
            rounded.push_back(point);
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 corner = line[i];
        const auto [before, after] = neighbours(line, i, closed);
        const Vec2 in = directionOf(corner - before);
        const Vec2 out = directionOf(after - corner);
        const float turn = std::atan2(cross(in, out), glm::dot(in, out));
        if (before == corner || after == corner || std::abs(turn) < degToRad) {
            add(corner);
            continue;
        }
        // Held to 179 degrees, since the tangent of half the turn grows without bound towards a
        // full reversal.
        const float tangent = std::tan(std::min(std::abs(turn), pi - degToRad) / 2);
        // How far from the corner the arc begins. Half of either edge is the limit, so that
        // neighbouring arcs cannot overlap: at a right angle, radius 10 with an edge of 12 starts
        // 6 back and so gets radius 6.
        const float setBack =
            std::min({radius * tangent, glm::distance(before, corner) / 2, glm::distance(corner, after) / 2});
        // From the arc's centre to its start. The sign of the turn puts the centre on the inner
        // side.
        const Vec2 spoke = rightOf(in) * std::copysign(setBack / tangent, turn);
        const Vec2 centre = corner - in * setBack - spoke;
        // Rounded up, so a turn of 100 degrees at 15 a piece takes 7 pieces and 8 points.
        const float pieces = std::ceil(std::abs(turn) * radToDeg / degreesPerPiece);
        for (int piece = 0; piece <= static_cast<int>(pieces); ++piece) {
            const float angle = turn * static_cast<float>(piece) / pieces;
            add(centre + spoke * std::cos(angle) - rightOf(spoke) * std::sin(angle));
        }
    }
    if (closed && rounded.size() > 1 && glm::distance(rounded.back(), rounded.front()) <= radius / 1000)
        rounded.pop_back();
    return rounded;
}

Outline simplified(std::span<const Vec2> line, float tolerance) {
    if (line.size() < 3)
        return {line.begin(), line.end()};
    const auto strayOf = [&](Vec2 corner) { return distanceToSegment(corner, line.front(), line.back()); };
    // The farthest corner is never an end, so both parts below are shorter than the line and the
    // recursion stops.
    const auto farthest = std::ranges::max_element(line.begin() + 1, line.end() - 1, {}, strayOf);
    if (strayOf(*farthest) <= tolerance)
        return {line.front(), line.back()};

    Outline kept = simplified({line.begin(), farthest + 1}, tolerance);
    const Outline rest = simplified({farthest, line.end()}, tolerance);
    // Both parts hold the corner at which they were split, so the second leaves it out.
    kept.insert(kept.end(), rest.begin() + 1, rest.end());
    return kept;
}

Outline circleOutline(Vec2 centre, float radius, int corners) {
    Outline circle;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(corners);
        circle.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return circle;
}

Outline rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

} // namespace zv
