/*
 * Moves the tug according to its state. Connected, it is placed afresh in front of the aircraft at
 * each update; departing, it drives straight ahead until a timer parks it. Until `serve` has given
 * it an aircraft, `update` does nothing. `SpinJeepWheels` runs on its own timer and reads the
 * tug's state, flag and wheel speed.
 */
#include "presentation/vehicles/jeep_motion.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "aircraft/dispatcher.h"
#include "engine/clock.h"
#include "engine/object.h"

namespace zv {
namespace {

constexpr float wheelSpeed = 300;
constexpr float wheelPeriod = 0.03f;
constexpr float drivingSpeed = 14;
constexpr float drivingTime = 16;
constexpr float belowFieldElevation = 2.8f;

} // namespace

void JeepMotion::awake() {
    startPos_ = transform().position();
    startRot_ = transform().rotation();
}

void JeepMotion::connectVehicle() {
    transform().setPosition(startPos_);
    transform().setRotation(startRot_);
    connect();
}

void JeepMotion::serve(Aircraft& served) {
    aircraft = served;
    connect();
    setEnabled(true);
}

void JeepMotion::connect() {
    state = State::connected;
    // The sign is opposite to that of driving off, so the wheels turn the other way.
    targetJeepWheelSpeed = -wheelSpeed;
}

void JeepMotion::sendVehicleAway() {
    state = State::departing;
    targetJeepWheelSpeed = wheelSpeed;
    // At 14 units a second, 16 seconds take the tug about 224 units away.
    after(drivingTime, &JeepMotion::hideVehicle);
}

void JeepMotion::hideVehicle() {
    // The next departure may have called for the tug meanwhile.
    if (state != State::departing)
        return;
    state = State::parked;
    targetJeepWheelSpeed = 0;
}

void JeepMotion::update() {
    if (!aircraft)
        return;
    // Copied for `SpinJeepWheels`, which looks at the tug and not at the aircraft.
    pushback = aircraft->pushback;
    if (types::noTug.contains(aircraft->aircraftType))
        return;

    if (state == State::connected) {
        // The offset is measured from the aircraft's origin: with a nose wheel at z = 20, the
        // tug's origin comes 28 units ahead along the heading.
        const Vec2 ahead = headingVector(aircraft->heading) * (aircraft->noseWheelOffset.z + hitchLength);
        transform().setPosition(atHeight(onMap(aircraft->transform().position()) + ahead,
                                         aircraft->main->fieldElevation - belowFieldElevation));
        transform().setRotation(aircraft->transform().rotation());
    } else if (state == State::departing) {
        // The tug drives along its own z axis, and so in the direction it last took over from the
        // aircraft.
        transform().translateLocal(axisZ * drivingSpeed * gameClock().deltaTime());
    }
}

void SpinJeepWheels::start() {
    every(wheelPeriod, wheelPeriod, &SpinJeepWheels::UpdateTest);
}

void SpinJeepWheels::UpdateTest() {
    // The wheel speed is set as soon as the tug connects, so this test keeps the wheels still
    // until the pushback begins.
    if (!jeepMotion->pushback && jeepMotion->state != JeepMotion::State::departing)
        return;
    for (const Ref<Object>& wheel : wheels)
        wheel->transform().rotateLocal(axisX, jeepMotion->targetJeepWheelSpeed * gameClock().deltaTime());
}

} // namespace zv
