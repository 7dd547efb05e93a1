/// Smooth, repeatable noise over a plane, for shaping land and scattering things on it.
#pragma once

#include "engine/math.h"

#include <cstdint>

namespace zv {

/// From 0 to 1, and unrelated from one cell to the next.
inline float cellNoise(int x, int y) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(x) * 0x9e3779b1 ^ static_cast<std::uint32_t>(y) * 0x85ebca77;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6d;
    bits = (bits ^ (bits >> 12)) * 0x297a2d39;
    return static_cast<float>(bits >> 8) / 0xffffff;
}

/// From -1 to 1, with swells about `wavelength` apart.
inline float noise(Vec2 point, float wavelength) {
    const Vec2 place = point / wavelength;
    const Vec2 corner = glm::floor(place);
    const Int2 cell{corner};
    const float across = smoothStep(0, 1, place.x - corner.x);
    const auto row = [&](int y) { return lerp(cellNoise(cell.x, y), cellNoise(cell.x + 1, y), across); };
    return 2 * lerp(row(cell.y), row(cell.y + 1), smoothStep(0, 1, place.y - corner.y)) - 1;
}

} // namespace zv
