// The player's instructions. They check little: the panel offers only those that fit the phase, and the
// route's events carry the clearances out.

#include "aircraft/aircraft.h"

#include "aircraft/adjust_position_by_angle.h"
#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/compass.h"
#include "aircraft/set_aircraft_properties.h"
#include "aircraft/sound_player.h"
#include "engine/log.h"

namespace zv {
namespace {

// These hurried speeds are used for an immediate takeoff; the ordinary clearance takes the normal
// ones.
constexpr float hurriedTaxiSpeed = 28;
constexpr float hurriedWaterTaxiSpeed = 11;
constexpr float expediteBoost = 1.2f;
constexpr float goAroundStress = 0.1f;

// After a runway change, how far off the new runway's line an aircraft may be and still turn straight in.
constexpr float straightToFinalAngle = 45;
// Between 45 and 90 degrees the base leg is kept and just the downwind dropped; from 90 on the
// whole circuit is flown.
constexpr float straightToBaseAngle = 90;

} // namespace

void Aircraft::readBack(std::string_view phrase, std::string_view runway) const {
    sounds->transmissionQueue(voice, callsign, phrase, runway);
}

// Moves one step at a time, so from slower it takes two calls to reach faster. At the top the call
// is ignored, without a read-back.
void Aircraft::assignedFaster() {
    if (speedAdjustment == SpeedAdjustment::faster)
        return;
    changeSpeedSetting(speedAdjustment == SpeedAdjustment::slower ? SpeedAdjustment::normal
                                                                  : SpeedAdjustment::faster);
    readBack("speed_up");
}

void Aircraft::assignedSlower() {
    if (speedAdjustment == SpeedAdjustment::slower)
        return;
    changeSpeedSetting(speedAdjustment == SpeedAdjustment::faster ? SpeedAdjustment::normal
                                                                  : SpeedAdjustment::slower);
    readBack("slow_down");
}

void Aircraft::changeSpeedSetting(SpeedAdjustment setting) {
    speedAdjustment = setting;
    // The entries follow the order of SpeedAdjustment: faster, normal, slower. The deceleration
    // table below and speedColours depend on the same order.
    speedAssigned = std::array{maxSpeed, normalSpeed, minSpeed}[indexOf(setting)];
    decelerationRate =
        std::array{maxDecelerationRate, normalDecelerationRate, minDecelerationRate}[indexOf(setting)];
}

void Aircraft::extendApproach() {
    using enum RoutePoint;
    AircraftPath& route = *aircraftPath;
    // Both sides are moved, since the side in use is not looked up. waypointList points at these
    // same points, so an edit in place changes the route being flown. The aircraft must have a
    // route when this is called.
    for (const RoutePoint id : {lb, finalLb, rb, finalRb}) {
        Waypoint& turn = route.point(id);
        turn.x = AdjustPositionByAngle::adjustWaypointX(turn.x, route.runwayAlignment);
        turn.z = AdjustPositionByAngle::adjustWaypointZ(turn.z, route.runwayAlignment);
    }
    readBack("roger");
}

void Aircraft::expediteOff() {
    // The boost is given once however often the order is repeated: 50 becomes 60 and stays there.
    // During the rollout adjustSpeed also raises the assigned speed while the flag is set.
    if (!std::exchange(expeditingOff, true))
        speed *= expediteBoost;
    readBack("expedite_off", runwayUsing);
}

void Aircraft::holdShortRunway() {
    instruction = Instruction::holdShort;
    immediateTakeoffAssigned = false;
    setTaxiPace(isFloatplane() ? waterTaxiSpeed : normalTaxiSpeed);
    // One that already stands at the line has nothing left to stop it, so it must not be set moving.
    if (isFloatplane() && !(aircraftPath && aircraftPath->holdingShort()))
        speedAssigned = waterTaxiSpeed;
    readBack("hold_short", runwayUsing);
}

void Aircraft::holdForOtherRunway() {
    instruction = Instruction::holdShort;
    readBack("hold_short", runwayCrossing);
}

void Aircraft::crossRunway() {
    instruction = Instruction::cross;
    // During a pushback the assigned speed is the negative one of the tug, and overwriting it
    // would drive the aircraft forward. resumeTaxi supplies the taxi speed once the pushback is
    // over.
    if (!pushback) {
        if (isFloatplane())
            setTaxiPace(waterTaxiSpeed);
        speedAssigned = taxiSpeed;
    }
    readBack("cross", runwayCrossing);
}

void Aircraft::lineUp() {
    // A repeated order is dropped, so it neither resets the speed nor repeats the read-back.
    if (instruction == Instruction::lineUp)
        return;
    instruction = Instruction::lineUp;
    immediateTakeoffAssigned = false;
    if (!pushback)
        speedAssigned = taxiSpeed;
    if (isFloatplane())
        taxiAt(waterTaxiSpeed);
    else
        setTaxiPace(normalTaxiSpeed);
    readBack("line_up", runwayUsing);
}

void Aircraft::takeoff() {
    immediateTakeoffAssigned = false;
    clearForTakeoff(isFloatplane() ? waterTaxiSpeed : normalTaxiSpeed, "cleared_for_takeoff");
}

void Aircraft::immediateTakeoff() {
    immediateTakeoffAssigned = true;
    clearForTakeoff(isFloatplane() ? hurriedWaterTaxiSpeed : hurriedTaxiSpeed, "cleared_immediate_takeoff");
}

// The clearance may come during a pushback. The instruction and the pace are noted at once, but
// the assigned speed is left to the tug until it has finished.
void Aircraft::clearForTakeoff(float pace, std::string_view phrase) {
    instruction = Instruction::takeoff;
    setTaxiPace(pace);
    if (!pushback)
        speedAssigned = pace;
    readBack(phrase, runwayUsing);
}

void Aircraft::abortTakeoff() {
    SetAbortTakeoffPath::setAbortTakeoffPath(*this);
}

void Aircraft::assignArrivalRunway(int runway) {
    // An empty recipe leaves the aircraft as it was: same route, same phase and no read-back.
    const RouteRecipe recipe = airportScript->routes->arrivalRoute(*this, runway);
    if (!recipe)
        return;
    replaceRoute(recipe);
    // A starting value that shortenApproach may raise to final. It has to be set first, or it
    // would undo that.
    flightPhase = FlightPhase::downWind;
    // A returning departure's take-off clearance must not carry it across runways on its way to the gate.
    arrivalOrDeparture = ArrivalOrDeparture::arrival;
    instruction = Instruction::holdShort;
    readBack("will_land", runwayUsing);
    // One that went around from final is over the field, and needs the whole circuit to come back.
    if (flightPhaseAtGoAround != FlightPhase::final)
        shortenApproach();
    // Drawn last, after shortenApproach has taken its points out of the list.
    startPathLineDisplay();
}

void Aircraft::shortenApproach() {
    using enum RoutePoint;
    AircraftPath& route = *aircraftPath;
    // The bearing to final3 shows how nearly the aircraft is in line with the new runway. With a
    // bearing of 130 and an alignment of 100 it is 30 off and flies straight to final. The
    // difference is not wrapped here: 350 against 10 gives 340, so it is compared through compass
    // and not with a plain less-than.
    const float offLine =
        std::abs(compass::fixDegrees(bearingTo(route.point(final3))) - route.runwayAlignment);
    log::debug("runway change angle is {}", offLine);
    if (!compass::apartByLessThan(offLine, straightToBaseAngle))
        return;
    flightPhase = FlightPhase::final;
    turningSteeplyForRunwayChange = true;
    // Points of both sides are named because dropPoints passes over those that are not listed.
    route.dropPoints({ld, rd});
    if (compass::apartByLessThan(offLine, straightToFinalAngle))
        route.dropPoints({lb, rb});
    else
        log::debug("runway change, new path:  next point is {}", route.waypointList.front()->name);
}

// Refused during the flare, with no read-back. Otherwise the phase is stored before it changes,
// because assignArrivalRunway later uses it to decide whether the circuit may be shortened.
void Aircraft::assignedGoAround() {
    if (flightPhase == FlightPhase::flare)
        return;
    flightPhaseAtGoAround = std::exchange(flightPhase, FlightPhase::goAround);
    // Without a recipe the present route stays, but phase, speed and stress change all the same.
    if (const RouteRecipe recipe = airportScript->routes->goAroundRoute(aircraftPath->path))
        replaceRoute(recipe);
    setSpeed(normalSpeed);
    speedAdjustment = SpeedAdjustment::normal;
    airportScript->adjustSanitySlider(-goAroundStress);
    readBack("going_around");
}

} // namespace zv
