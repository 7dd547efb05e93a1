/*
 * Builds a path from its row as it is added to an aircraft: markers become points, then the points
 * to fly are appended in order. A departure adds its gate's points at once, so its gate must
 * already be set, whereas an arrival stops at the parking queue and gets them from a later
 * `addGateWaypoints`. All three kinds also write the runway names onto the aircraft.
 */
#include "routes/common/route_recipes.h"

#include "aircraft/adjust_position_by_angle.h"
#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "engine/chance.h"
#include "engine/log.h"
#include "engine/object.h"

#include <algorithm>

namespace zv {
namespace {

/// An air point keeps its marker's height; any other lies at the aircraft's elevation.
bool isAirPoint(RoutePoint id) {
    using enum RoutePoint;
    // These tests are ranges over `RoutePoint`, so they depend on the order of its enumerators.
    return numberIn(ld, finalRb, id) > 0 || numberIn(pushbackStop1, pushbackStop9, id) > 0 ||
           numberIn(changeArrowDirection1, changeArrowDirectionDown, id) > 0;
}

} // namespace

Vec3 MarkedPath::locate(std::string_view key, RoutePoint id, bool aloft) const {
    Vec3 position = requireObject(key).child(nameOf(id)).transform().position();
    if (!aloft && !isAirPoint(id))
        position.y = aircraft->elevation;
    return position;
}

void MarkedPath::storeRunways(std::string_view runwayUsing, const RunwayNames& runwayCrossings) {
    aircraft->runwayUsing = runwayUsing;
    // `at` throws if a row names a fourth crossing. A row with just {"13"} overwrites the first
    // field alone.
    const std::array crossings{&aircraft->runwayCrossing, &aircraft->runwayCrossing2,
                               &aircraft->runwayCrossing3};
    for (std::size_t i = 0; i < runwayCrossings.size(); ++i)
        *crossings.at(i) = runwayCrossings[i];
}

// `path` and `runwayAlignment` are set before anything else uses them: `build` finds markers by
// the one, and `checkForCone` may centre its cone on the other. The points of all served gates are
// built now, as the gate may not be known yet.
void ArrivalPath::awake() {
    Go();
    runwayAlignment = route_.runwayAlignment;
    path = route_.path;
    for (const RoutePoint id : route_.markers())
        build(id);

    // The list keeps the usual ids and the twins stand in for them. `markers` includes the twins
    // whenever the row has an early taxi-in, so they are already built.
    const bool earlyExit = route_.earlyTaxiIn && types::commuters.contains(aircraft->aircraftType);
    const Points fixedPart = route_.fixedPart(earlyExit);
    for (const RoutePoint id : fixedPart)
        if (earlyExit && earlyTwin(id))
            substitute(id, *earlyTwin(id));

    // The cone check drops points from the front, so it runs after the circuit points are listed
    // and before the fixed part follows them.
    addNearestCircuitPointsToList();
    checkForCone();
    append(fixedPart);

    // Comes after the building loop, which has used the elevation the aircraft arrived with.
    aircraft->elevation = 0;
    aircraft->apron = route_.apron();
    storeRunways(route_.runwayUsing, route_.runwayCrossings);
}

void ArrivalPath::build(RoutePoint id) {
    Vec3 position = locate(path, id);
    if (const int gate = numberIn(RoutePoint::gateStop1, RoutePoint::gateStop9, id)) {
        const float heading = route_.gateHeadings[gate - 1];
        position.x = AdjustPositionByAngle::adjustGateStopX(position.x, aircraft->aircraftType, heading);
        position.z = AdjustPositionByAngle::adjustGateStopZ(position.z, aircraft->aircraftType, heading);
    }
    setPoint(id, position);
}

// Inner is tested first because the default inner window lies within the outer. With an alignment
// of 112.5 and no cone in the row, a bearing of 100 skips two points and 200 skips one, both
// starting on base leg; 300 skips none and starts downwind.
void ArrivalPath::checkForCone() {
    log::debug("new path, flight phase set to {}vefore downwind assignment", nameOf(aircraft->flightPhase));
    const Cone cone = route_.cone.value_or(coneAbout(runwayAlignment));
    const float bearing = directPoint().value();
    const std::size_t skipped = cone.inner.holds(bearing) ? 2 : cone.outer.holds(bearing) ? 1 : 0;
    dropLeadingPoints(skipped);
    aircraft->flightPhase = skipped > 0 ? FlightPhase::baseLeg : FlightPhase::downWind;
}

void ArrivalPath::addGateWaypoints() {
    append(route_.gatePoints(aircraft->gate));
}

void DeparturePath::awake() {
    Go();
    runwayAlignment = route_.runwayAlignment;
    path = route_.path;
    for (const RoutePoint id : route_.markers())
        setPoint(id, locate(route_.keyOf(id), id, std::ranges::count(route_.airPoints, id) > 0));

    Points fixedPart = route_.fixedPart();
    // A route to the fire ends in `arrive` and is left alone. Otherwise each end has an even
    // chance, and `markers` has had both built.
    if (fixedPart.back() == RoutePoint::endOfPath)
        fixedPart.back() = chance().unit() < 0.5f ? RoutePoint::endOfPath1 : RoutePoint::endOfPath2;
    addGateWaypoints();
    append(fixedPart);
    storeRunways(route_.runwayUsing, route_.runwayCrossings);
}

void DeparturePath::addGateWaypoints() {
    append(route_.gatePoints(aircraft->gate));
}

void DeparturePath::setFlightPhase() {
    aircraft->flightPhase = route_.clearancePhase();
}

void GoAroundPath::awake() {
    Go();
    path = route_.path;
    setPoint(RoutePoint::goAroundEndOfPath, locate(path, RoutePoint::goAroundEndOfPath));
    append(RoutePoint::goAroundEndOfPath);
    storeRunways(route_.runwayUsing, {"99C"});
}

} // namespace zv
