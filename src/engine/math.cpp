/*
 * Implements the shared angle and rotation sums. Results are brought into fixed ranges, and inputs
 * with no direction get a defined answer.
 */
#include "engine/math.h"

#include <glm/gtc/quaternion.hpp>

namespace zv {

float wrapDegrees(float degrees) {
    if (degrees >= 0 && degrees < 360)
        return degrees;
    // For -90 the floor is -1, which gives 270; 725 gives 5.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A hair below zero rounds up to a full turn.
    return wrapped > 0 && wrapped < 360 ? wrapped : 0;
}

float turnBetween(float fromDegrees, float toDegrees) {
    // From 350 to 10 the sum is -160, wrapped to 200, so the turn is 20. Exact opposites give
    // -180.
    return wrapDegrees(toDegrees - fromDegrees + 180) - 180;
}

float headingOf(Vec2 step) {
    // With x first, the angle runs clockwise from north: a step east, (1, 0), is 90.
    return wrapDegrees(std::atan2(step.x, step.y) * radToDeg);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float longestStep) {
    const float distance = glm::distance(from, to);
    // Within reach it returns `to` itself, so repeated steps arrive exactly.
    return distance <= longestStep || distance == 0 ? to : from + (to - from) * (longestStep / distance);
}

float angleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180, where an arc cosine does not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * radToDeg;
}

Quat fromEuler(Vec3 degrees) {
    return aboutAxis(axisY, degrees.y) * aboutAxis(axisX, degrees.x) * aboutAxis(axisZ, degrees.z);
}

Vec3 toEuler(Quat q) {
    const float sinPitch = 2 * (q.w * q.x - q.y * q.z);
    // Straight up or down, yaw and roll are the same turn; it is all counted as yaw.
    if (std::abs(sinPitch) > 0.999999f) {
        const float yaw = std::atan2(2 * (q.w * q.y - q.x * q.z), 1 - 2 * (q.y * q.y + q.z * q.z));
        return {sinPitch > 0 ? 90 : 270, wrapDegrees(yaw * radToDeg), 0};
    }
    const float yaw = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    const float roll = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    return {wrapDegrees(std::asin(sinPitch) * radToDeg), wrapDegrees(yaw * radToDeg),
            wrapDegrees(roll * radToDeg)};
}

Quat aboutAxis(Vec3 unitAxis, float degrees) {
    if (degrees == 0)
        return noRotation;
    const float half = degrees * degToRad / 2;
    return {std::cos(half), unitAxis * std::sin(half)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    constexpr float tiny = 1e-6f;
    if (glm::length(forward) < tiny)
        return noRotation;
    forward = glm::normalize(forward);
    Vec3 right = glm::cross(up, forward);
    // `up` lies along `forward`, so another axis that does not is used. Looking along +y gives +x
    // as right.
    if (glm::length(right) < tiny)
        right = glm::cross(forward, std::abs(forward.z) < 0.9f ? axisZ : axisY);
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

} // namespace zv
