/*
 * Flies the camera along its own axes, so a view tilted down also sinks as it goes forward; the
 * height is therefore checked after the move.
 */
#include "presentation/cameras/camera_script_sky.h"

namespace zv {
namespace {

constexpr float unitsPerStep = 10;
constexpr float lowestHeight = 10;

// Opposite keys held together cancel out.
float axis(Key negative, Key positive) {
    return (input().held(positive) ? 1.0f : 0.0f) - (input().held(negative) ? 1.0f : 0.0f);
}

} // namespace

void CameraScriptSky::droneAction() {
    transform().translateLocal(Vec3{axis(Key::a, Key::d), 0, axis(Key::s, Key::w)} * unitsPerStep);
    if (transform().position().y < lowestHeight)
        transform().setHeight(lowestHeight);
}

} // namespace zv
