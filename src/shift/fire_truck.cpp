/*
 * Runs a crash tender as a cycle of four states: standbye, respond, attend, retreat and back to
 * standbye. The per-frame update does the driving in respond and retreat, while timed routines
 * carry out the work at the scene and end the retreat. A call, or the loss of the aircraft, stops
 * the routines first, so that steps left from an earlier stage cannot act on the new one.
 */
#include "shift/fire_truck.h"

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"
#include "aircraft/compass.h"
#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/graphics/particles.h"
#include "engine/log.h"
#include "engine/object.h"

namespace zv {
namespace {

constexpr float startingDistance = 800;
constexpr float rideHeight = 3.76f;
constexpr float respondSpeed = 40;
constexpr float retreatSpeed = 30;
constexpr float sprayingDistance = 200;
constexpr float attendingDistance = 100;

} // namespace

void FireTruck::start() {
    light_left->setActive(false);
    light_right->setActive(true);
    every(1, 0.25f, &FireTruck::toggleLights);
}

void FireTruck::toggleLights() {
    // The right light takes the left one's old state before the left flips. In the other order
    // both would show the same state.
    light_right->setActive(light_left->active());
    light_left->setActive(!light_left->active());
}

void FireTruck::respondToFire() {
    // A hideVehicle still counting down from the last call would otherwise sink the truck in the
    // middle of this one.
    stopRoutines();
    spray->stop();
    // A copy, so the truck steers by this point for the whole call, even if the aircraft moves.
    aircraftOrigPos_ = aircraft->transform().position();
    const float ahead = startingDistance * static_cast<float>(directionOfAttack);
    transform().setPosition(aircraftOrigPos_ +
                            atHeight(headingVector(aircraft->heading) * ahead, rideHeight));
    fireTruckState = FireTruckState::respond;
}

void FireTruck::update() {
    if (fireTruckState == FireTruckState::respond) {
        drive(bearingToScene(), respondSpeed);
        // A spraying truck stops farther off. From 800 at speed 40 it reaches 200 in about 15
        // seconds, and 100 in about 17.5.
        if (getDistance() < (sprayRequired ? sprayingDistance : attendingDistance))
            run(arrivingOnScene());
    } else if (fireTruckState == FireTruckState::retreat) {
        drive(bearingToScene() + 180, retreatSpeed);
    }
}

float FireTruck::getDistance() const {
    // Measured on the map, so the difference in height does not count.
    return glm::distance(onMap(aircraftOrigPos_), onMap(transform().position()));
}

float FireTruck::bearingToScene() const {
    const Vec3 offset = aircraftOrigPos_ - transform().position();
    return compass::bearing(offset.x, offset.z);
}

void FireTruck::drive(float yaw, float speed) {
    transform().setEulerAngles({0, yaw, 0});
    // The move is along the truck's own forward axis, so the yaw has to be set first.
    transform().translateLocal(axisZ * speed * gameClock().deltaTime());
}

Routine FireTruck::arrivingOnScene() {
    fireTruckState = FireTruckState::attend;
    if (sprayRequired)
        run(startSpraying());
    // Fire goes out at 10 seconds, smoke at 20, and the truck leaves at 30. The spray runs beside
    // this in its own routine, from a random start within 3.5 seconds until 20 seconds later.
    co_await seconds(10);
    extinguishFire();
    co_await seconds(10);
    extinguishSmoke();
    co_await seconds(10);
    log::debug("retreatFromFire");
    retreatFromFire();
    aircraft->emergencyOver();
}

Routine FireTruck::startSpraying() {
    co_await seconds(chance().range(0.0f, 3.5f));
    spray->play();
    co_await seconds(20);
    spray->stop();
}

void FireTruck::extinguishFire() {
    aircraft->stopCabinFire();
    aircraft->stopEngineFire();
}

void FireTruck::extinguishSmoke() {
    aircraft->stopSmoke();
}

void FireTruck::standDown(const Aircraft& gone) {
    // A retreating truck is left alone, as its hiding is already under way. Unlike the normal end
    // of a call, this does not report the emergency as over.
    const bool busy = fireTruckState == FireTruckState::respond || fireTruckState == FireTruckState::attend;
    if (!busy || aircraft != &gone)
        return;
    stopRoutines();
    spray->stop();
    retreatFromFire();
}

void FireTruck::retreatFromFire() {
    aircraft->airportScript->hidePassengers();
    fireTruckState = FireTruckState::retreat;
    run(hideVehicle());
}

Routine FireTruck::hideVehicle() {
    // At speed 30 the truck gets about 900 away before it drops out of sight. The change to
    // standbye then stops the driving in update.
    co_await seconds(30);
    transform().setHeight(hiddenHeight);
    fireTruckState = FireTruckState::standbye;
}

} // namespace zv
