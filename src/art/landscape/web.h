/// A spider's web of places about a centre. Its cells grow with their distance, so that from the middle they
/// all look much the same size.
#pragma once

#include "engine/math.h"

namespace zv {

struct Web {
    Vec2 centre{};
    int spokes = 0;
    int rings = 0;
    float innerRadius = 0;
    float outerRadius = 0;

    int size() const { return spokes * rings; }
    /// The spoke after the last is the first again.
    int index(int ring, int spoke) const { return ring * spokes + spoke % spokes; }

    Vec2 place(int ring, int spoke) const {
        const float out = static_cast<float>(ring) / static_cast<float>(rings - 1);
        const float bearing = 360 * static_cast<float>(spoke % spokes) / static_cast<float>(spokes);
        return centre + headingVector(bearing) * innerRadius * std::pow(outerRadius / innerRadius, out);
    }

    /// The inverse of `place`: (ring, spoke), with fractions.
    Vec2 locate(Vec2 point) const {
        const float out = std::log(std::max(glm::distance(point, centre), 1.0f) / innerRadius) /
                          std::log(outerRadius / innerRadius);
        return {out * static_cast<float>(rings - 1),
                headingOf(point - centre) / 360 * static_cast<float>(spokes)};
    }
};

} // namespace zv
