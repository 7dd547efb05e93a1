/// Vectors, rotations and the small sums that the whole game shares.
///
/// The world is left-handed: x east, y up, z north. Angles are degrees. Euler angles are (pitch, yaw, roll)
/// and apply roll (z), then pitch (x), then yaw (y); a positive pitch looks down and a yaw is a compass
/// heading. Everything is single precision.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace zv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265f;
inline constexpr float degToRad = 0.017453292f;
inline constexpr float radToDeg = 57.29578f;

inline const Vec3 axisX{1, 0, 0};
inline const Vec3 axisY{0, 1, 0};
inline const Vec3 axisZ{0, 0, 1};
inline const Quat noRotation{1, 0, 0, 0};

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Like every interpolation here, it stops at the ends: `t` is held to 0..1.
inline float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}

/// 0 at `from`, 1 at `to`, eased between and held beyond.
inline float smoothStep(float from, float to, float value) {
    const float t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// The nearest whole number; a half goes to the even neighbour.
inline float roundHalfEven(float value) {
    return std::nearbyint(value);
}

/// The same direction, in [0, 360).
float wrapDegrees(float degrees);

/// The shorter turn from one direction to another, in [-180, 180).
float turnBetween(float fromDegrees, float toDegrees);

/// A place seen from above: (x, z).
inline Vec2 onMap(Vec3 place) {
    return {place.x, place.z};
}

inline Vec3 atHeight(Vec2 mapPoint, float height) {
    return {mapPoint.x, height, mapPoint.y};
}

/// The unit step on the map along a compass heading.
inline Vec2 headingVector(float degrees) {
    return {std::sin(degrees * degToRad), std::cos(degrees * degToRad)};
}

/// The compass heading of a step on the map, in [0, 360).
float headingOf(Vec2 step);

Vec3 moveTowards(Vec3 from, Vec3 to, float longestStep);

/// In degrees, 0 to 180.
float angleBetween(Vec3 a, Vec3 b);

Quat fromEuler(Vec3 degrees);

/// Each angle in [0, 360).
Vec3 toEuler(Quat q);

Quat aboutAxis(Vec3 unitAxis, float degrees);

/// Turns +z onto `forward`. No direction at all gives no rotation.
Quat lookRotation(Vec3 forward, Vec3 up = axisY);

Quat slerp(Quat from, Quat to, float t);

} // namespace zv
