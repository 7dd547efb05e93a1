/// Keeps slow aircraft apart by making one of two give way, and finds the fast ones that have collided.
#pragma once

#include "engine/math.h"
#include "engine/ref.h"

#include <optional>
#include <span>
#include <vector>

namespace zv {

class Aircraft;

/// In pool order.
struct Collision {
    Aircraft& first;
    Aircraft& second;
};

class TrafficCheck {
public:
    /// Aircraft that meet at this speed or less give way; faster ones collide,
    static constexpr float conflictSpeed = 40;
    /// if they are less than this far apart in height,
    static constexpr float verticalConflictDistance = 25;
    /// and neither is higher than this.
    static constexpr float highestCollision = 500;

    /// Looks at each pair of aircraft in play, up to the first that has collided.
    std::optional<Collision> collisionCheck(std::span<const Ref<Aircraft>> pool);

private:
    struct Plot {
        Aircraft* aircraft;
        Vec3 position;
    };

    static bool collide(const Plot& a, const Plot& b);

    /// Kept only to save allocating it afresh.
    std::vector<Plot> plots_;
};

} // namespace zv
