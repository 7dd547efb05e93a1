/*
 * Describes a fin mark as two shapes, accent and emblem, by their signed distances from a point:
 * negative inside, positive outside. `markAt` picks the pair, and the helpers give simple shapes
 * that it joins with `min`, cuts with `max` and turns into outlines with `abs`. Lengths are in
 * mark radii, with x toward the tail and y up, so a mark can be drawn at any size.
 */
#include "art/aircraft/tail_marks.h"

#include "engine/geometry.h"

#include <array>

namespace zv {
namespace {

constexpr float nowhere = 9;

float disc(Vec2 p, Vec2 centre, float radius) {
    return glm::distance(p, centre) - radius;
}

float polygon(Vec2 p, std::initializer_list<Vec2> corners) {
    return signedDistance(p, std::span{corners});
}

float hexagon(Vec2 p, Vec2 centre) {
    const Vec2 q = glm::abs(p - centre);
    // Its upright sides stand 0.42 from the centre, and its corners reach about 0.485 above and
    // below.
    return std::max(q.x, q.x * 0.5f + q.y * 0.866f) - 0.42f;
}

float diamond(Vec2 p, Vec2 centre, float radius) {
    const Vec2 q = glm::abs(p - centre);
    return (q.x + q.y * 0.7f - radius) * 0.8f;
}

float sparkle(Vec2 p, float radius) {
    const Vec2 q = glm::abs(p);
    // Two thin diamonds crossed: a radius of 1.2 gives arms 1.2 long and 0.36 in half-width.
    return std::min(q.x * 0.3f + q.y, q.x + q.y * 0.3f) - radius * 0.3f;
}

float chevron(Vec2 p, float tip) {
    // The arms trail toward +x, so the tip points to the nose.
    return std::max(band(p.x - std::abs(p.y) * 0.75f, tip, tip + 0.42f) * 0.8f, std::abs(p.y) - 0.8f);
}

/// Three curved blades, every other one of six.
float blades(Vec2 p, float turn) {
    const float radius = glm::length(p);
    // Three waves a turn make three blades, and adding the radius to the angle curves them. A
    // `turn` of pi flips the sign and gives the other three.
    const float phase = std::sin(3 * (std::atan2(p.y, p.x) + radius * 1.3f) + turn);
    // The phase changes by up to 3 / `radius` along the arc; dividing by that makes it roughly a
    // distance.
    return std::max((0.3f - phase) * radius / 3, band(radius, 0.16f, 1));
}

} // namespace

MarkDistances markAt(Livery::Mark mark, Vec2 p) {
    using enum Livery::Mark;
    switch (mark) {
    case chevrons: return {chevron(p, -0.15f), chevron(p, -0.85f)};
    case honeycomb:
        return {std::min(hexagon(p, {-0.48f, -0.38f}), hexagon(p, {0.48f, -0.38f})), hexagon(p, {0, 0.45f})};
    case star: return {std::abs(disc(p, {0, 0}, 0.7f)) - 0.08f, sparkle(p, 1.2f)};
    case bolt:
        return {
            nowhere,
            polygon(p, {{0.85, 1.3}, {-0.7, -0.1}, {-0.1, -0.15}, {-0.75, -1.3}, {0.75, 0.25}, {0.15, 0.3}})};
    case arcs: {
        const float radius = glm::distance(p, {1, -1.3f});
        return {band(radius, 1.5f, 1.85f), std::min(band(radius, 1, 1.35f), band(radius, 2, 2.2f))};
    }
    case peak:
        return {disc(p, {0.42f, 0.42f}, 0.48f), polygon(p, {{-1.15, -0.7},
                                                            {-0.2, 0.75},
                                                            {0.25, -0.05},
                                                            {0.48, 0.2},
                                                            {1.05, -0.7},
                                                            {0.1, -0.7},
                                                            {-0.2, -0.1},
                                                            {-0.55, -0.7}})};
    case pinwheel: return {blades(p, pi), blades(p, 0)};
    // The negated second disc bites into the first and leaves a crescent.
    case moon:
        return {std::min(band(p.y + p.x * 0.15f, -1.3f, -1.12f), band(p.y + p.x * 0.15f, -1.6f, -1.5f)),
                std::max(disc(p, {0, 0}, 0.9f), -disc(p, {0.38f, 0.24f}, 0.76f))};
    case diamonds:
        return {diamond(p, {0.3f, 0.2f}, 0.68f), std::abs(diamond(p, {-0.25f, -0.15f}, 0.62f)) - 0.075f};
    case droplet:
        return {nowhere,
                std::min(disc(p, {0, -0.3f}, 0.62f), polygon(p, {{-0.54, 0}, {0, 1}, {0.54, 0}, {0, -0.3}}))};
    }
    return {nowhere, nowhere};
}

} // namespace zv
