/// Zooms the camera of its object, while that is on, with a pinch of exactly two fingers.
#pragma once

#include "engine/component.h"

namespace zv {

class Camera;

class PinchZoom : public Component {
public:
    static constexpr float touchSpeed = 0.5f;

    /// Degrees, and units of orthographic size, for a pixel of pinch. A touch build keeps to `touchSpeed`.
    float perspectiveZoomSpeed = touchSpeed;
    float orthoZoomSpeed = touchSpeed;

private:
    void start() override;
    void update() override;

    Ref<Camera> myCam_;
};

} // namespace zv
