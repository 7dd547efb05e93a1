/*
 * Picks the main camera from the roster and derives its matrices and screen positions from its
 * transform and fields. Nothing is cached, so a change to a field shows in the next call.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zv {

Camera* Camera::findMain() {
    Camera* found = nullptr;
    forEach([&](Camera& camera) {
        // Of cameras equally deep, the last in the roster wins.
        if (camera.live() && camera.layer == Layer::standard && camera.viewport.size == Vec2{1} &&
            (!found || camera.depth >= found->depth))
            found = &camera;
    });
    return found;
}

Camera& Camera::main() {
    Camera* found = findMain();
    if (!found)
        throwMissing("main camera");
    return *found;
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    // The conjugate undoes a unit rotation, which brings the point into the camera's own axes.
    const Vec3 seen = glm::conjugate(transform().rotation()) * (point - transform().position());
    const Area pixels{viewport.origin * screen().size(), viewport.size * screen().size()};
    const float halfHeight = orthographic ? orthographicSize : seen.z * std::tan(fieldOfView * degToRad / 2);
    // At zero depth the scale would be infinite, so the point falls on the viewport's centre.
    // Behind a perspective camera the scale is negative and mirrors x and y, so check z first.
    const float pixelsPerUnit = halfHeight != 0 ? pixels.size.y / 2 / halfHeight : 0;
    return {pixels.centre() + Vec2{seen} * pixelsPerUnit, seen.z};
}

float Camera::aspect() const {
    const Vec2 pixels = viewport.size * screen().size();
    return pixels.x / pixels.y;
}

Mat4 Camera::viewMatrix() const {
    // Applies to a point from right to left: first the shift to the camera, then the turn.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform().rotation())), -transform().position());
}

Mat4 Camera::projectionMatrix() const {
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * degToRad, aspect(), nearClip, farClip);
    const float halfWidth = orthographicSize * aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

} // namespace zv
