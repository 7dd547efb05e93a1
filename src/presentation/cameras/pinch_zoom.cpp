/*
 * Turns the change in distance between two fingers into zoom for the camera found in `start`.
 * Closing fingers widen the view, by field of view or by orthographic size as the camera's
 * projection asks.
 */
#include "presentation/cameras/pinch_zoom.h"

#include "engine/graphics/camera.h"
#include "presentation/cameras/view_control.h"
#include "state/game_manager.h"

namespace zv {
namespace {

constexpr float leastOrthographicSize = 0.1f;
constexpr float narrowestLens = 0.1f;
constexpr float widestLens = 179.9f;

/// In pixels since the last step; positive when the fingers close.
float closing(const Touch& a, const Touch& b) {
    // Taking off the movement gives the earlier places. Fingers that were 100 pixels apart and are
    // now 80 give 20, which is 10 degrees at a speed of 0.5.
    return glm::distance(a.position - a.movement, b.position - b.movement) -
           glm::distance(a.position, b.position);
}

} // namespace

void PinchZoom::start() {
    myCam_ = object().require<Camera>();
}

void PinchZoom::update() {
    if (GameManager::forMobile)
        perspectiveZoomSpeed = orthoZoomSpeed = touchSpeed;

    const auto touches = input().touches();
    if (touches.size() != 2 || !myCam_->enabled())
        return;

    const float change = closing(touches[0], touches[1]);
    Camera& camera = *myCam_;
    if (camera.orthographic) {
        camera.orthographicSize =
            std::max(camera.orthographicSize + change * orthoZoomSpeed, leastOrthographicSize);
        return;
    }
    camera.fieldOfView =
        std::clamp(camera.fieldOfView + change * perspectiveZoomSpeed, narrowestLens, widestLens);
    // The lens limits are wide, so the main camera is also held to the range of the views: 60 plus
    // 10 ends at 65.
    float& view = Camera::main().fieldOfView;
    view = std::clamp(view, narrowestView, widestView);
}

} // namespace zv
