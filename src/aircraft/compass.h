/// Bearings as the traffic rules measure them: degrees, 0 towards +z and 90 towards +x.
#pragma once

#include <cmath>

namespace zv::compass {

/// Degrees in a radian, though not quite. Every route is tuned to this figure: do not make it more exact.
inline constexpr float MATH180DIVPI = 57.3f;

/// The bearing of an offset on the ground, from -180 to 180.
inline float bearing(float dx, float dz) {
    return std::atan2(dx, dz) * MATH180DIVPI;
}

/// Brings a bearing that is less than a turn out into [1, 361): north is 360, never 0.
constexpr float fixDegrees(float degrees) {
    if (degrees > 360)
        return degrees - 360;
    return degrees < 1 ? degrees + 360 : degrees;
}

/// Whether two directions whose plain difference is `difference` are more than `limit` degrees apart.
constexpr bool apartByMoreThan(float difference, float limit) {
    return difference > limit && difference < 360 - limit;
}

/// Whether they are less than `limit` degrees apart. Exactly at the limit neither holds.
constexpr bool apartByLessThan(float difference, float limit) {
    return difference < limit || difference > 360 - limit;
}

} // namespace zv::compass
