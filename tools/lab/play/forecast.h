/// A controller's estimate of where an aircraft will be: along its route, at the speeds that a practised eye
/// expects of its type. It is good to a second or two, and knows nothing of giving way on the ground.
///
/// Times are seconds from now.
#pragma once

#include "engine/math.h"
#include "state/enums.h"

#include <optional>
#include <vector>

namespace zv {
class Aircraft;
}

namespace zv::lab {

struct Track {
    static constexpr float interval = 0.25f;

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

/// What the aircraft would be told.
struct Supposing {
    std::optional<SpeedAdjustment> speed;
    /// To cross the next runway, or to take off at once from its own.
    bool cleared = false;
    /// How far ahead to look, at most.
    float horizon = 300;
};

Track forecast(const Aircraft& aircraft, const Supposing& supposing = {});

/// An aircraft that is with the crash tenders may move off at any moment: where it may be, as far as its
/// exit.
std::vector<Track> wayOffTheRunway(const Aircraft& aircraft);

/// When two aircraft would first collide, if either were up to `slack` seconds early or late.
std::optional<float> firstConflict(const Track& a, const Track& b, float slack);

/// Whether `taxiing` would have to stop for `other` within `seconds`.
bool isHeldUpBy(const Track& taxiing, const Track& other, float seconds);

} // namespace zv::lab
