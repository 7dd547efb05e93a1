/// The airlines' emblems, and the shapes from which all paintwork is drawn. Each gives the distance from a
/// point to its edge, negative inside.
#pragma once

#include "art/aircraft/livery.h"
#include "engine/math.h"

namespace zv {

inline float roundedBox(Vec2 point, Vec2 halfSize, float corner) {
    const Vec2 beyond = glm::abs(point) - halfSize + corner;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner;
}

inline float band(float value, float from, float to) {
    return std::max(from - value, value - to);
}

/// An emblem is drawn in two colours.
struct MarkDistances {
    float accent;
    float emblem;
};

/// An emblem fills a circle of radius about 1, with x aft and y up. Some run on to the fin's edges.
MarkDistances markAt(Livery::Mark mark, Vec2 point);

} // namespace zv
