/*
 * Turns the arm a share of the way towards its open or closed yaw at each update, then sets the
 * wheels and the shadow right again after the turn.
 */
#include "presentation/vehicles/door_script.h"

#include "engine/clock.h"
#include "engine/object.h"

namespace zv {
namespace {

constexpr float shadowHeight = 3.95f;

} // namespace

void DoorScript::update() {
    const Quat target = aboutAxis(axisY, open ? doorOpenAngle : doorCloseAngle);
    // The turn starts from the present angle, so it shrinks with what is left: a step of 0.02
    // seconds takes 1 percent.
    transform().setLocalRotation(
        slerp(transform().localRotation(), target, smooth * gameClock().deltaTime()));
    if (wheel1 && wheel2 && shadow)
        keepOnTheGround();
}

void DoorScript::keepOnTheGround() {
    const Quat tilted = shadow->transform().rotation();
    // Keeping only w and y, scaled back to unit length, leaves the yaw and drops the tilt.
    shadow->transform().setRotation(glm::normalize(Quat{tilted.w, 0, tilted.y, 0}));
    shadow->transform().setHeight(shadowHeight);
    for (Object* wheel : {wheel1.get(), wheel2.get()}) {
        wheel->transform().setLocalRotation(noRotation);
        wheel->transform().setHeight(wheelHeight);
    }
}

} // namespace zv
