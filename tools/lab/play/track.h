/// Where an aircraft is expected to be, moment by moment, and whether two such tracks meet.
///
/// Times are seconds from now.
#pragma once

#include "engine/math.h"
#include "shift/traffic_check.h"

#include <optional>
#include <vector>

namespace zv::lab {

struct Track {
    static constexpr float interval = 0.25f;
    /// Allows for a forecast's error in height.
    static constexpr float heightMargin = 20;
    /// Nothing collides above this.
    static constexpr float ceiling = TrafficCheck::highestCollision + heightMargin;

    struct Fix {
        Vec3 position;
        float speed;
    };

    /// The box round a run of fixes, which rules most pairs of them out at a glance.
    struct Stretch {
        Vec3 least;
        Vec3 most;
        float topSpeed;
    };

    const Aircraft* aircraft = nullptr;
    /// One every `interval`, the first of them `delay` intervals from now.
    std::vector<Fix> fixes;
    std::vector<Stretch> stretches;
    /// Round all the stretches that are low enough for a collision.
    Stretch lowPart{};
    int delay = 0;
    /// It stands at its last fix from then on, rather than being of no further concern.
    bool stays = false;

    std::optional<float> atThreshold;
    /// When it reaches its next hold line; 0 if it is waiting there.
    std::optional<float> atHoldLine;

    /// Null while it is nowhere.
    const Fix* at(int index) const;
};

/// Works out the boxes round a track's fixes. A track needs them before it is compared with another.
Track boxed(Track track);

/// When two aircraft would first collide, if either were up to `slack` seconds early or late.
std::optional<float> firstConflict(const Track& a, const Track& b, float slack);

/// Whether `taxiing` would have to stop for `other` within `seconds`.
bool isHeldUpBy(const Track& taxiing, const Track& other, float seconds);

} // namespace zv::lab
