/// A gate's pushback tug. It holds on to the nose wheel through the pushback, then drives off and stays where
/// it stops until the gate's next departure.
#pragma once

#include "aircraft/gate_equipment.h"
#include "engine/math.h"

#include <array>

namespace zv {

class JeepMotion : public Tug {
public:
    enum class State { parked, connected, departing };

    /// From the nose wheel forward to the tug's origin.
    static constexpr float hitchLength = 8;

    State state = State::parked;
    Ref<Aircraft> aircraft;
    /// Degrees a second.
    float targetJeepWheelSpeed = 0;
    /// The aircraft's own flag, as of the last step.
    bool pushback = false;

    void connectVehicle() override;
    void serve(Aircraft& served) override;
    void sendVehicleAway() override;

private:
    // Not `start`: the shift switches every tug off before its first step.
    void awake() override;
    void update() override;
    void connect();
    void hideVehicle();

    Vec3 startPos_{0};
    Quat startRot_{1, 0, 0, 0};
};

/// Turns a tug's wheels while it pushes or drives off.
class SpinJeepWheels : public Component {
public:
    std::array<Ref<Object>, 6> wheels;
    Ref<JeepMotion> jeepMotion;

private:
    void start() override;
    void UpdateTest();
};

} // namespace zv
