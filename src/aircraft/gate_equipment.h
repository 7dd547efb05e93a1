/// What an aircraft needs of the equipment that serves it at a gate.
#pragma once

#include "engine/component.h"

namespace zv {

class Aircraft;

/// A gate's pushback tug, `JeepMotion`.
class Tug : public Component {
public:
    /// Jumps back to its place at the gate.
    virtual void connectVehicle() = 0;

    /// Switches on, connected to the aircraft's nose wheel with its wheels set to push.
    virtual void serve(Aircraft& aircraft) = 0;

    /// Lets go and drives off.
    virtual void sendVehicleAway() = 0;
};

/// A gate's fuel tanker or cargo truck, `VehicleMotion`.
class GateTruck : public Component {
public:
    virtual void moveOut() = 0;
    virtual void moveBack() = 0;
};

/// The swinging arm of a jet bridge, `DoorScript`, on the gate object's child "PivotArm".
class JetBridgeArm : public Component {
public:
    /// Swung clear of the stand, rather than at an aircraft's door.
    bool open = false;

    void ChangeDoorState() { open = !open; }
};

} // namespace zv
