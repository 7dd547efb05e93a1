/*
 * Turns a point into its name by position in a table, and a name back into its point by a search.
 * The table must list the names in the order of the enumerators, so a point added or moved there
 * must be added or moved here too. Too many names fail to compile, but a missing one compiles: the
 * names after the gap shift up by one and the last point gets an empty name.
 */
#include "aircraft/route_point.h"

namespace zv {
namespace {

// clang-format off
constexpr std::array<std::string_view, allRoutePoints.size()> pointNames{
    "ld", "rd", "lb", "rb", "finalLb", "finalRb", "final", "final2", "final3", "threshold",
    "delayDeceleration", "decelerateForExit", "exit", "makeAircraftATaxiShort", "makeAircraftATaxiShort2",
    "parkingQueue", "gateBank1", "gateBank2", "gateBank3", "gateAlign1", "gateAlign2", "gateAlign3",
    "gateAlign4", "gateAlign5", "gateAlign6", "gateAlign7", "gateAlign8", "gateAlign9", "gateStop1",
    "gateStop2", "gateStop3", "gateStop4", "gateStop5", "gateStop6", "gateStop7", "gateStop8", "gateStop9",
    "pushbackStop1", "pushbackStop2", "pushbackStop3", "pushbackStop4", "pushbackStop5", "pushbackStop6",
    "pushbackStop7", "pushbackStop8", "pushbackStop9", "apronTurn1", "apronTurn2", "holdShortLine",
    "pastHoldShortLine", "turnToLineUp", "lineUp", "accelerate", "rotate_s", "rotate_m", "rotate_l",
    "turn1", "turn2", "holdForOther", "pastHoldForOther", "holdForOther1", "pastHoldForOther1",
    "holdForOther2", "pastHoldForOther2", "holdForOther3", "pastHoldForOther3", "departureTurn",
    "endOfPath1", "endOfPath2", "goAroundEndOfPath", "downwind", "drop", "arrive", "changeArrowDirection1",
    "changeArrowDirection2", "changeArrowDirection3", "changeArrowDirection4", "changeArrowDirection5",
    "changeArrowDirection6", "changeArrowDirectionDown", "gateAlign1B", "gateAlign2B", "gateAlign3B",
    "gateAlign4B", "gateAlign5B", "gateAlign6B", "gateAlign7B", "gateAlign8B", "gateAlign9B", "apronTurn3",
    "apronTurn4", "turn3", "turn4", "turn5", "endOfPath", "crosswind", "decelerateForExit_early",
    "exit_early", "makeAircraftATaxiShort_early", "holdForOther_early", "pastHoldForOther_early",
    "turn1_early", "turn2_early",
};
// clang-format on

} // namespace

// `rb`, the fourth enumerator, yields the fourth name. The view is of a string literal, so a
// Waypoint can keep it for good.
std::string_view nameOf(RoutePoint point) {
    return pointNames.at(indexOf(point));
}

// The search also covers the points without an event, such as `turn1_early`.
std::optional<RoutePoint> parseRoutePoint(std::string_view name) {
    return memberNamed(allRoutePoints, name);
}

} // namespace zv
