/*
 * Expands a row into the points a path needs, in two forms. `fixedPart` and `gatePoints` give
 * points in the order they are flown, while `markers` gives the set to be built, sorted by
 * enumerator and without repeats. The path classes build from the second and steer by the first,
 * so a point added to one has to appear in the other. Gate lookups go through `GateTable::rowOf`,
 * and a gate without a row gives no points.
 */
#include "routes/common/route_rows.h"

#include "aircraft/gate_manager.h"
#include "engine/math.h"

#include <algorithm>

namespace zv {
namespace {

using enum RoutePoint;

constexpr std::pair<RoutePoint, RoutePoint> earlyTwins[] = {
    {decelerateForExit, decelerateForExit_early},
    {RoutePoint::exit, exit_early},
    {makeAircraftATaxiShort, makeAircraftATaxiShort_early},
    {holdForOther, holdForOther_early},
    {pastHoldForOther, pastHoldForOther_early},
};

Points joined(std::initializer_list<Points> parts) {
    Points whole;
    for (const Points& part : parts)
        whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

// Sorting loses the flying order, so this suits lists of markers to build, not points to steer by.
Points distinct(Points points) {
    std::ranges::sort(points);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

} // namespace

// Both limits are excluded. A window from 332 to 92 holds 350 and 10 but not 200; one with equal
// limits holds nothing.
bool Window::holds(float bearing) const {
    return from > to ? bearing > from || bearing < to : bearing > from && bearing < to;
}

// A heading of 112.5 gives 52.5 to 172.5 inside 12.5 to 212.5.
Cone coneAbout(float heading) {
    const auto eitherSide = [heading](float half) {
        return Window{wrapDegrees(heading - half), wrapDegrees(heading + half)};
    };
    return {.inner = eitherSide(60), .outer = eitherSide(100)};
}

// The first matching row wins, so a gate should be listed in one row.
const GateRow* GateTable::rowOf(int gate) const {
    for (const GateRow& row : rows)
        if (std::ranges::count(row.gates, gate) > 0)
            return &row;
    return nullptr;
}

std::vector<int> GateTable::served() const {
    std::vector<int> gates;
    for (int gate = 1; gate <= gateCount; ++gate)
        if (rowOf(gate))
            gates.push_back(gate);
    return gates;
}

// Judged by the first gate of the first row, so the table must not be empty and its gates should
// share an apron.
int ArrivalRoute::apron() const {
    return apronOf(gates.rows.front().gates.front());
}

// Throws if `earlyExit` is set for a row without `earlyTaxiIn`.
Points ArrivalRoute::fixedPart(bool earlyExit) const {
    return joined({{final, final2, final3, threshold, delayDeceleration, decelerateForExit, RoutePoint::exit},
                   earlyExit ? earlyTaxiIn.value() : taxiIn,
                   {parkingQueue}});
}

// At LaGuardia, gate 1 of `Path_LG_Arr_04W` gives `gateAlign1B`, `gateAlign1`, `gateStop1`: `via`
// comes before the lead-in, whereas `secondLeadIn` would put the B point after it.
Points ArrivalRoute::gatePoints(int gate) const {
    const GateRow* row = gates.rowOf(gate);
    if (!row)
        return {};
    Points points = row->via;
    points.push_back(numbered(gateAlign1, gate));
    if (secondLeadIn)
        points.push_back(numbered(gateAlign1B, gate));
    points.push_back(numbered(gateStop1, gate));
    return points;
}

Points ArrivalRoute::markers() const {
    Points points = joined({{ld, lb, finalLb, rd, rb, finalRb}, fixedPart(false), eventPoints});
    for (const int gate : gates.served())
        points = joined({points, gatePoints(gate)});
    // The early route's points are added as their twins, or as themselves where there is none; the
    // usual ones are already in the list.
    if (earlyTaxiIn)
        for (const RoutePoint point : fixedPart(true))
            points.push_back(earlyTwin(point).value_or(point));
    return distinct(std::move(points));
}

// Looks at `taxiOut` alone. Kingston's `Path_KJ_Dep_30_N` has `holdForOther` among its event
// points and still gets `taxiOut`.
FlightPhase DepartureRoute::clearancePhase() const {
    const auto crossesRunway = [](RoutePoint point) {
        return numberIn(holdForOther, pastHoldForOther3, point) > 0;
    };
    return std::ranges::any_of(taxiOut, crossesRunway) ? FlightPhase::taxiShort : FlightPhase::taxiOut;
}

Points DepartureRoute::fixedPart() const {
    return joined(
        {taxiOut,
         {holdShortLine, pastHoldShortLine, turnToLineUp, lineUp, accelerate, rotate_s, rotate_m, rotate_l},
         fireFighting ? Points{crosswind, downwind, drop, arrive} : Points{departureTurn, endOfPath}});
}

// Gate 2 of `Path_KJ_Dep_30_N` gives `pushbackStop2`, `apronTurn1`; gate 3 gives just
// `pushbackStop3`.
Points DepartureRoute::gatePoints(int gate) const {
    const GateRow* row = gates.rowOf(gate);
    return row ? joined({{numbered(pushbackStop1, gate)}, row->via}) : Points{};
}

Points DepartureRoute::markers() const {
    Points points = joined({fixedPart(), eventPoints});
    for (const int gate : gates.served())
        points = joined({points, gatePoints(gate)});
    // `endOfPath` is a placeholder without a marker of its own, so both real ends are built and
    // the path picks one. A route to the fire has no placeholder and gains neither.
    if (std::erase(points, endOfPath) > 0)
        points = joined({points, {endOfPath1, endOfPath2}});
    return distinct(std::move(points));
}

std::string_view DepartureRoute::keyOf(RoutePoint marker) const {
    return std::ranges::count(borrowed.points, marker) > 0 ? borrowed.path : path;
}

std::optional<RoutePoint> earlyTwin(RoutePoint point) {
    for (const auto& [usual, early] : earlyTwins)
        if (usual == point)
            return early;
    return std::nullopt;
}

} // namespace zv
