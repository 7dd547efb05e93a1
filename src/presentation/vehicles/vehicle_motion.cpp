/*
 * Drives a truck by a flag and two timers. A move turns the truck round, sets `moving` and books
 * the stop, while a repeating tick drives it and spins its wheels for as long as the flag is set.
 * `moveOut` first restores the starting pose, so differences in distance do not add up over the
 * trips.
 */
#include "presentation/vehicles/vehicle_motion.h"

#include "engine/clock.h"
#include "engine/object.h"

#include <string>

namespace zv {
namespace {

constexpr float period = 0.03f;
constexpr float vehicleSpeed = 14;
constexpr float wheelSpeed = 300;

float travelTime(VehicleMotion::Type type) {
    return type == VehicleMotion::Type::tanker ? 7 : 10;
}

} // namespace

Object* FindDeepChild(const Object& parent, std::string_view name) {
    if (Object* direct = parent.findChild(name))
        return direct;
    // One child's whole subtree is searched before the next child's, so a deep match under the
    // first wins over a shallower one under the second.
    for (const Object& child : parent.children())
        if (Object* deeper = FindDeepChild(child, name))
            return deeper;
    return nullptr;
}

// A tanker's 7 seconds hold about 233 ticks and a cargo truck's 10 about 333.
float VehicleMotion::travelDistance(Type type) {
    // Each tick drives for one step of the clock, not for the whole period.
    return travelTime(type) / period * vehicleSpeed * Clock::stepSeconds;
}

void VehicleMotion::start() {
    startPos_ = transform().position();
    startRot_ = transform().rotation();
    every(period, period, &VehicleMotion::UpdateTest);
    const int wheelCount = vehicleType_ == Type::tanker ? 4 : 2;
    // A wheel that is not found is left out, so the tick needs no null test.
    for (int n = 1; n <= wheelCount; ++n)
        if (Object* wheel = FindDeepChild(object(), "wheel" + std::to_string(n)))
            wheels_.emplace_back(wheel);
}

void VehicleMotion::moveOut() {
    transform().setPosition(startPos_);
    transform().setRotation(startRot_);
    turnAndDrive();
}

void VehicleMotion::moveBack() {
    turnAndDrive();
}

void VehicleMotion::turnAndDrive() {
    // On the way back this second half-turn points the truck along the line it came by, facing as
    // it did at the start.
    transform().rotateLocal(axisY, 180);
    moving = true;
    after(travelTime(vehicleType_), &VehicleMotion::stopVehicle);
}

void VehicleMotion::UpdateTest() {
    if (!moving)
        return;
    const float dt = gameClock().deltaTime();
    transform().translateLocal(axisZ * vehicleSpeed * dt);
    for (const Ref<Object>& wheel : wheels_)
        wheel->transform().rotateLocal(axisX, wheelSpeed * dt);
}

} // namespace zv
