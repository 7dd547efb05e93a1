/// The named points that a route may have, and the record of one of them.
#pragma once

#include "state/enums.h"

#include <optional>
#include <string_view>

namespace zv {

/// Events that fall in the same step fire in this order.
// clang-format off
enum class RoutePoint {
    // Circuit, left-hand and right-hand
    ld, rd, lb, rb, finalLb, finalRb,
    // Approach and landing roll
    final, final2, final3, threshold, delayDeceleration, decelerateForExit, exit,
    // Taxiing in
    makeAircraftATaxiShort, makeAircraftATaxiShort2, parkingQueue, gateBank1, gateBank2, gateBank3,
    gateAlign1, gateAlign2, gateAlign3, gateAlign4, gateAlign5, gateAlign6, gateAlign7, gateAlign8,
    gateAlign9,
    gateStop1, gateStop2, gateStop3, gateStop4, gateStop5, gateStop6, gateStop7, gateStop8, gateStop9,
    // Taxiing out and taking off
    pushbackStop1, pushbackStop2, pushbackStop3, pushbackStop4, pushbackStop5, pushbackStop6, pushbackStop7,
    pushbackStop8, pushbackStop9,
    apronTurn1, apronTurn2, holdShortLine, pastHoldShortLine, turnToLineUp, lineUp, accelerate,
    rotate_s, rotate_m, rotate_l, turn1, turn2,
    // Runway crossings: the hold line and the point beyond the runway
    holdForOther, pastHoldForOther, holdForOther1, pastHoldForOther1,
    holdForOther2, pastHoldForOther2, holdForOther3, pastHoldForOther3,
    // Leaving, or bombing the fire
    departureTurn, endOfPath1, endOfPath2, goAroundEndOfPath, downwind, drop, arrive,
    // Where the data tag changes side
    changeArrowDirection1, changeArrowDirection2, changeArrowDirection3, changeArrowDirection4,
    changeArrowDirection5, changeArrowDirection6, changeArrowDirectionDown,
    // From here on points are only steered to: they have no event
    gateAlign1B, gateAlign2B, gateAlign3B, gateAlign4B, gateAlign5B,
    gateAlign6B, gateAlign7B, gateAlign8B, gateAlign9B,
    apronTurn3, apronTurn4, turn3, turn4, turn5, endOfPath, crosswind,
    decelerateForExit_early, exit_early, makeAircraftATaxiShort_early,
    holdForOther_early, pastHoldForOther_early, turn1_early, turn2_early,
};
// clang-format on

inline constexpr auto allRoutePoints = membersUpTo<RoutePoint::turn2_early>();

/// Gates are numbered from 1; gate 0 means none.
inline constexpr int gateCount = 9;

/// The `number`th point of a numbered run: `numbered(RoutePoint::gateStop1, 4)` is `gateStop4`.
constexpr RoutePoint numbered(RoutePoint first, int number) {
    return static_cast<RoutePoint>(static_cast<int>(first) + number - 1);
}

/// Which of the run from `first` to `last` a point is, counting from 1; 0 if it is not of that run.
constexpr int numberIn(RoutePoint first, RoutePoint last, RoutePoint point) {
    return point >= first && point <= last ? static_cast<int>(point) - static_cast<int>(first) + 1 : 0;
}

constexpr bool hasEvent(RoutePoint point) {
    return point <= RoutePoint::changeArrowDirectionDown;
}

/// A point's name, which is also the name of the marker it is built from.
std::string_view nameOf(RoutePoint point);
std::optional<RoutePoint> parseRoutePoint(std::string_view name);

struct Waypoint {
    float x = 0;
    float y = 0; ///< The height to hold while steering to this point.
    float z = 0;
    std::string_view name; ///< Of its marker, from `nameOf`; empty for a point that the route did not build.
    bool expired = false;  ///< Its event has fired, and never will again.
};

} // namespace zv
