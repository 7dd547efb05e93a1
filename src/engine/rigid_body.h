/// A loose piece that falls, tumbles, bounces and comes to rest on level ground.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace zv {

class RigidBody : public Component {
public:
    /// World units a second.
    Vec3 velocity{0};
    /// Added to the velocity as the piece starts to move, so that pieces thrown alike still scatter.
    Vec3 kick{0};
    /// Degrees a second about each of the world's axes.
    Vec3 spin{0};
    /// The height of its origin when it lies on the ground.
    float restHeight = 0;

private:
    void start() override { velocity += kick; }
    void update() override;
};

} // namespace zv
