/*
 * The target is chosen afresh on each tick, so flipping `open` partway turns the bridge back from
 * the angle it has reached.
 */
#include "aircraft/gate_height_script.h"

#include "engine/clock.h"
#include "engine/transform.h"

namespace zv {

constexpr float tickSeconds = 0.03f;

void GateHeightScript::start() {
    every(tickSeconds, tickSeconds, &GateHeightScript::UpdateTest);
}

void GateHeightScript::UpdateTest() {
    const Quat target = aboutAxis(axisX, open ? neutralAngle : gateAngle);
    transform().setLocalRotation(
        slerp(transform().localRotation(), target, smooth * gameClock().deltaTime()));
}

} // namespace zv
