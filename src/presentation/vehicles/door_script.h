/// Swings the arm of a jet bridge between its two positions, ever more slowly, while its wheels and its
/// shadow stay on the ground.
#pragma once

#include "aircraft/gate_equipment.h"

namespace zv {

class DoorScript : public JetBridgeArm {
public:
    static constexpr float wheelHeight = 4.32f;

    /// The arm's yaw on its gate, in degrees.
    float doorOpenAngle = -0.014f;
    float doorCloseAngle = -40.014f;
    /// The share of the remaining angle that it turns in a second.
    float smooth = 0.5f;

    /// Left alone unless all three are set.
    Ref<Object> wheel1;
    Ref<Object> wheel2;
    Ref<Object> shadow;

private:
    void update() override;
    void keepOnTheGround();
};

} // namespace zv
