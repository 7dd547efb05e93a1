/// What one camera can see, and how large.
#pragma once

#include "engine/graphics/mesh.h"

#include <array>

namespace zv {

class Camera;

class Viewpoint {
public:
    Viewpoint(const Camera& camera, float heightInPixels);

    bool orthographic() const { return heightPerDistance_ == 0; }
    bool sees(const Ball& ball) const;
    /// How many world units the view is high, as far away as this point. Turning the camera does not change
    /// it.
    float heightAt(Vec3 point) const;
    /// The share of the view's height that a ball spans.
    float spanOf(const Ball& ball) const { return 2 * ball.radius / heightAt(ball.centre); }
    float pixelAt(Vec3 point) const { return heightAt(point) / heightInPixels_; }
    float pixelAngle() const { return heightPerDistance_ / heightInPixels_; }

    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    /// From the world less the eye.
    Mat4 viewProjection;

private:
    std::array<Vec4, 6> planes_{};
    float heightInPixels_;
    float heightAtEye_;
    float heightPerDistance_;
};

} // namespace zv
