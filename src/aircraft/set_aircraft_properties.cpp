/*
 * Copies figures from the type table into an aircraft, and swaps its route for one that the
 * airport's AirportRoutes supplies. Everything but the type figures is reached through
 * `ac.airportScript`, which must be set by then. Departures and aborted take-offs ask for a route
 * recipe first, and change nothing when it is empty.
 */
#include "aircraft/set_aircraft_properties.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/emergency_services.h"
#include "engine/chance.h"

namespace zv {
namespace {

// The same pitch as -10 degrees.
constexpr float spawnPitch = 350;
constexpr float leastAbortSpeed = 40;
constexpr float abortStress = 0.1f;

const AirportRoutes& routesFor(const Aircraft& ac) {
    return *ac.airportScript->routes;
}

// An empty entry leaves its button's caption as it was. A runway "15" gives "RUNWAY 15".
void caption(Aircraft& ac, const RunwayButtons& runways) {
    for (std::size_t button = 0; button < runways.size(); ++button)
        if (!runways[button].empty())
            ac.buttonContent[button].assign("RUNWAY ").append(runways[button]);
}

} // namespace

void SetAircraftProperties::setAircraftProperties(Aircraft& ac) {
    const AircraftTypeRow* row = typeRow(ac.aircraftType);
    if (!row)
        return;
    ac.typeOfPlane = row->typeOfPlane;
    ac.climbSpeed = row->climbSpeed;
    ac.conflictDistance = row->conflictDistance;
    ac.bumpConflictDistance = row->bumpConflictDistance;
    ac.normalSpeed = ac.speedAssigned = row->speed.normal;
    ac.maxSpeed = row->speed.max;
    ac.minSpeed = row->speed.min;
    ac.arrivalSpeed = ac.speed = row->arrivalSpeed;
    ac.taxiSpeed = row->taxiSpeed;
    ac.departureSpeed = row->departureSpeed;
    ac.accelerationRate = row->accelerationRate;
    ac.normalDecelerationRate = ac.decelerationRate = row->decelerationRate.normal;
    ac.maxDecelerationRate = row->decelerationRate.max;
    ac.minDecelerationRate = row->decelerationRate.min;
    // Follows the object's scale, which must therefore be set first: a factor of 2 at a scale of
    // 1.5 gives an offset of 3.
    ac.noseWheelOffset = {0, 0, row->noseFactor * ac.transform().localScale().z};
    ac.gateAngle = row->gateAngle;
}

void SetAircraftProperties::setArrivalPath(Aircraft& ac) {
    const AirportRoutes& routes = routesFor(ac);
    setArrivalPath(ac, routes.spawnRow(chance().range(0, routes.spawnRowCount())));
}

void SetAircraftProperties::setArrivalPath(Aircraft& ac, const SpawnRow& row) {
    // The route picks its side of the circuit by where the aircraft is, so that comes first.
    ac.transform().setPosition(row.position);
    ac.transform().setEulerAngles({spawnPitch, row.heading, 0});
    // What the slot's last flight left here would steer this one's first step, and set it climbing.
    ac.setHeading(row.heading);
    ac.verticalSpeed = 0;
    ac.replaceRoute(row.route);
}

bool SetAircraftProperties::setDeparturePath(Aircraft& ac) {
    const Wildfire* fire = ac.airportScript->forestFire.get();
    // The fire counts only for a fire fighter and only while it burns. `fire` may be null, so it
    // is tested before its intensity is read.
    const RouteRecipe recipe =
        routesFor(ac).departureRoute(ac, ac.fireFighter && fire && fire->fireIntensity > 0);
    if (!recipe)
        return false;
    ac.replaceRoute(recipe);
    return true;
}

void SetAircraftProperties::setRequestingTaxiButtons(Aircraft& ac) {
    caption(ac, routesFor(ac).departureButtons(ac));
}

void SetAircraftProperties::setRunwayChangeButtons(Aircraft& ac) {
    caption(ac, routesFor(ac).arrivalButtons(ac));
}

void SetAbortTakeoffPath::setAbortTakeoffPath(Aircraft& ac) {
    using enum RoutePoint;
    // Looked up by the path being left, so this must come before replaceRoute().
    const RouteRecipe recipe = routesFor(ac).abortedTakeoffRoute(ac.aircraftPath->path);
    if (!recipe)
        return;
    ac.makeGateAvailable();
    ac.replaceRoute(recipe);

    AircraftPath& route = *ac.aircraftPath;
    route.dropPoints({ld, rd, lb, rb, finalLb, finalRb, final, final2, final3, threshold, delayDeceleration,
                      decelerateForExit});
    // These two count as already fired, so that neither event comes during the rollout begun
    // below.
    route.point(delayDeceleration).expired = true;
    route.point(decelerateForExit).expired = true;

    ac.flightPhase = FlightPhase::landingRoll;
    // Aborting at 25 starts the rollout at 40, and aborting at 90 starts it at 90.
    ac.beginRollout(std::max(ac.speed, leastAbortSpeed));
    ac.setHeading(route.runwayAlignment);
    ac.resetAircraft();
    ac.airborne = false;
    ac.wakeOn();
    ac.showRadarBlip(false);

    // The shift's totals are touched only past the early return, so an abort that finds no route
    // costs nothing.
    ac.airportScript->adjustTakeoffs(-1);
    ac.airportScript->adjustScore(-ac.aircraftScore);
    ac.airportScript->adjustSanitySlider(-abortStress);
}

} // namespace zv
