#include "engine/rigid_body.h"

#include "engine/clock.h"
#include "engine/transform.h"

namespace zv {
namespace {

// Rather more than the real thing, which at this scale would seem to float.
constexpr float gravity = 40;
constexpr float bounce = 0.35f;
constexpr float slowestBounce = 4;
/// The share of speed and spin lost in a second.
constexpr float airDrag = 0.25f;
constexpr float groundDrag = 2.5f;

} // namespace

void RigidBody::update() {
    const float dt = gameClock().deltaTime();
    velocity.y -= gravity * dt;
    Vec3 place = transform().position() + velocity * dt;

    const bool grounded = place.y <= restHeight;
    if (grounded) {
        place.y = restHeight;
        if (velocity.y < 0)
            velocity.y = -velocity.y > slowestBounce ? -velocity.y * bounce : 0;
    }
    const float kept = 1 - (grounded ? groundDrag : airDrag) * dt;
    velocity *= Vec3{kept, 1, kept};
    spin *= kept;
    if (grounded && glm::length(velocity) < 1)
        velocity = spin = Vec3{0};

    transform().setPosition(place);
    if (const float rate = glm::length(spin); rate > 0)
        transform().rotateWorld(spin / rate, rate * dt);
}

} // namespace zv
