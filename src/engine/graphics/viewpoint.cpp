/*
 * Turns a camera into six planes and a few size factors, so that balls can be tested and lengths
 * compared with pixels. All of it is relative to the eye, which must be subtracted from a point
 * before the planes or the matrix are applied.
 */
#include "engine/graphics/viewpoint.h"

#include "engine/graphics/camera.h"

#include <glm/matrix.hpp>

namespace zv {

Viewpoint::Viewpoint(const Camera& camera, float heightInPixels)
    : eye(camera.transform().position()), right(camera.transform().right()), up(camera.transform().up()),
      forward(camera.transform().forward()),
      viewProjection(camera.projectionMatrix() * Mat4{glm::transpose(glm::mat3{right, up, forward})}),
      heightInPixels_(heightInPixels),
      heightAtEye_(camera.orthographic ? 2 * camera.orthographicSize : 1e-4f),
      heightPerDistance_(camera.orthographic ? 0 : 2 * std::tan(camera.fieldOfView * degToRad / 2)) {
    const Mat4 rows = glm::transpose(viewProjection);
    // The near and far planes are given outright: single precision cannot recover the far one from the
    // matrix.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0],           rows[3] + rows[1],
               rows[3] - rows[1], {forward, -camera.nearClip}, {-forward, camera.farClip}};
    for (Vec4& plane : planes_)
        plane /= glm::length(Vec3{plane});
}

bool Viewpoint::sees(const Ball& ball) const {
    const Vec4 centre{ball.centre - eye, 1};
    // A ball is refused only when it lies wholly beyond one plane.
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(plane, centre) >= -ball.radius; });
}

float Viewpoint::heightAt(Vec3 point) const {
    // A 90 degree field of view gives 20 units at a distance of 10. The tiny height at the eye
    // keeps `spanOf` from dividing by zero there.
    return heightAtEye_ + heightPerDistance_ * glm::distance(point, eye);
}

} // namespace zv
