#include "routes/airfield/landscape.h"

#include "engine/noise.h"

#include <algorithm>

namespace zv {
namespace {

/// From 0 in the gullies to 1 along the sharp spurs between them.
float spurs(Vec2 point, float wavelength) {
    // Each size is turned against the last, or the grid of the noise would show as parallel valleys.
    const auto turned = [](Vec2 p) { return Vec2{0.8f * p.x - 0.6f * p.y, 0.6f * p.x + 0.8f * p.y}; };
    float sum = 0;
    for (const float weight : {0.6f, 0.28f, 0.12f}) {
        point = turned(point);
        const float crease = 1 - std::abs(noise(point, wavelength));
        sum += weight * crease * crease;
        wavelength *= 0.48f;
    }
    return sum;
}

float riseOf(const Ridge& ridge, Vec2 point) {
    float rise = 0;
    float summit = 0;
    for (std::size_t i = 1; i < ridge.crest.size(); ++i) {
        const Vec3 from = ridge.crest[i - 1];
        const Vec3 to = ridge.crest[i];
        const Vec2 run = onMap(to - from);
        const Vec3 top = glm::mix(from, to, clamp01(glm::dot(point - onMap(from), run) / glm::dot(run, run)));
        const float up = 1 - glm::distance(point, onMap(top)) / ridge.width;
        if (up <= 0)
            continue;
        const float rounded = smoothStep(0, ridge.flatTop ? 0.4f : 1, up);
        summit = std::max(summit, top.y * smoothStep(0, 0.7f, up));
        rise = std::max(rise, top.y * lerp(rounded, up * std::sqrt(up), ridge.flatTop ? 0 : ridge.roughness));
    }
    if (rise == 0)
        return 0;
    // The spurs keep their size most of the way down, so that the lower slopes are not bare ramps.
    constexpr float usualSpur = 0.68f;
    return rise + 0.62f * summit * ridge.roughness * (spurs(point, ridge.width * 0.42f) - usualSpur);
}

/// Negative over water.
float distanceInland(const Landscape& landscape, Vec2 point) {
    float inland = -1;
    for (const Shore& piece : landscape.land)
        if (inside(point, piece.outline))
            inland = std::max(inland, -signedDistance(point, piece.outline));
    for (const Shore& lake : landscape.lakes)
        inland = std::min(inland, signedDistance(point, lake.outline));
    return inland;
}

} // namespace

bool Landscape::isWater(Vec2 point) const {
    const auto covers = [point](const Shore& shore) { return inside(point, shore.outline); };
    return std::ranges::none_of(land, covers) || std::ranges::any_of(lakes, covers);
}

float Landscape::groundHeight(Vec2 point) const {
    constexpr float steepestCoast = 0.7f;
    constexpr float flatBesideWater = 90;
    constexpr float roomForTrees = 70;
    constexpr float carving = 1700;

    float rise = 0;
    for (const Ridge& ridge : ridges)
        rise = std::max(rise, riseOf(ridge, point));
    if (rise <= 0)
        return landLevel;
    const float room = std::min(airspace.ceiling(point) - roomForTrees,
                                (distanceInland(*this, point) - flatBesideWater) * steepestCoast);
    // Where a hill is cut back, it is carved too, or the cut would be a plain ramp.
    return landLevel + std::clamp(room * lerp(0.6f, 1, spurs(point, carving)), 0.0f, rise);
}

float Landscape::obstacleHeight(Vec2 point) const {
    const float ground = groundHeight(point);
    float top = ground;
    if (!isWater(point) && !inside(point, grounds))
        for (const District& district : districts)
            if (inside(point, district.outline))
                top = std::max(ground, std::min(ground + district.height, airspace.ceiling(point)));
    for (const Landmark& landmark : landmarks)
        if (glm::distance(point, landmark.frame.origin) < landmark.radius)
            top = std::max(top, ground + landmark.height);
    for (const Bridge& bridge : bridges)
        if (distanceToSegment(point, bridge.from, bridge.to) < Bridge::width)
            top = std::max(top, bridge.height);
    return top;
}

} // namespace zv
