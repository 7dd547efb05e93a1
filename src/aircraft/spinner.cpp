/*
 * Each tick brings the rate up to date and then turns the rotors by it. start() looks for the
 * aircraft before the ticks begin, because a propeller's tick reads its target rate from there.
 */
#include "aircraft/spinner.h"

#include "aircraft/aircraft.h"
#include "engine/clock.h"

namespace zv {
namespace {

constexpr float tickSeconds = 0.03f;
constexpr float fanSpeed = -1500;
constexpr float propellerEasing = 0.1f;

} // namespace

void Spinner::start() {
    if (rotors_.empty())
        rotors_.emplace_back(object());
    for (const Object* above = &object(); above && !aircraft_; above = above->parent())
        aircraft_ = above->get<Aircraft>();
    every(tickSeconds, tickSeconds, &Spinner::UpdateTest);
}

void Spinner::UpdateTest() {
    const float dt = gameClock().deltaTime();
    // From 0 towards 1000, a step of 0.02 s closes a share of 0.002 and gives a rate of 2.
    speed_ = kind_.drive == SpinnerKind::Drive::fan
                 ? fanSpeed
                 : lerp(speed_, aircraft_->targetPropSpeed, propellerEasing * dt);
    // Tested after the easing, so a propeller's rate keeps up even on ticks that turn nothing.
    if (!live())
        return;
    for (const Ref<Object>& rotor : rotors_)
        rotor->transform().rotateLocal(kind_.axis == SpinnerKind::Axis::y ? axisY : axisZ, speed_ * dt);
}

} // namespace zv
