/*
 * Keeps a standing camera's pitch in range. `ViewControl` turns the camera and then calls the
 * hooks here, which differ in how far down they allow.
 */
#include "presentation/cameras/camera_script.h"

#include "shift/main.h"

namespace zv {
namespace {

// In degrees from level.
constexpr float furthestUp = 10;
constexpr float furthestDownByDrag = 42;
constexpr float furthestDownByKey = 21;

} // namespace

void CameraScript::afterDrag() {
    limitPitch(furthestDownByDrag);
    clearRoll();
}

/// With a panel open, "s" means "slower".
bool CameraScript::mayTiltDownByKey() const {
    return !main().aircraftWithOpenPanel;
}

void CameraScript::afterKeyTurn() {
    limitPitch(furthestDownByKey);
}

void CameraScript::limitPitch(float furthestDown) {
    const float pitch = turnBetween(0, transform().eulerAngles().x);
    // Up is negative, so -14 is held at -10. A view dragged down to 35 returns to 21 at the next
    // key turn, even a sideways one.
    const float held = std::clamp(pitch, -furthestUp, furthestDown);
    if (held != pitch) {
        const Vec3 local = transform().localEulerAngles();
        transform().setLocalEulerAngles({held, local.y, local.z});
    }
}

} // namespace zv
