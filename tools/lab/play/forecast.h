/// A controller's estimate of where an aircraft will be: along its route, at the speeds that a practised eye
/// expects of its type. It is good to a second or two, and knows nothing of giving way on the ground.
#pragma once

#include "lab/play/track.h"
#include "state/enums.h"

#include <optional>
#include <vector>

namespace zv::lab {

/// What the aircraft would be told.
struct Supposing {
    std::optional<SpeedAdjustment> speed;
    /// To cross the next runway, or to take off at once from its own.
    bool cleared = false;
    /// How far ahead to look, at most.
    float horizon = 300;
};

Track forecast(const Aircraft& ac, const Supposing& supposing = {});

/// An aircraft that is with the crash tenders may move off at any moment: where it may be, as far as its
/// exit.
std::vector<Track> wayOffTheRunway(const Aircraft& ac);

} // namespace zv::lab
