// A route's events from the line-up to leaving play, and on a fire fighter's circuit.

#include "aircraft/aircraft_path.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "aircraft/airport_script.h"
#include "aircraft/emergency_services.h"
#include "engine/log.h"

namespace zv {
namespace {

// A turn about x, on which 359 is the same as -1.
constexpr float noseUpOneDegree = 359;
constexpr float secondsToClimbout = 2;
constexpr float secondsForWaterToFall = 3;
constexpr float abandonedGoAroundPenalty = 1000;

// The emergencies that wait for the departure turn. A blown tire is set up at `rotate_s` instead,
// and a runway excursion five seconds after the landing is counted.
constexpr EnumSet<EmergencyType> startAtDepartureTurn{
    EmergencyType::birdstrike,    EmergencyType::crash,        EmergencyType::cheetah,
    EmergencyType::hydraulic,     EmergencyType::engine_fire,  EmergencyType::engine_failure,
    EmergencyType::medical_issue, EmergencyType::fire_on_board};

} // namespace

void AircraftPath::onLineUp() {
    // With any other instruction, such as a take-off clearance, the aircraft rolls through without
    // stopping.
    if (aircraft->instruction == Instruction::lineUp)
        aircraft->setSpeed(0);
}

void AircraftPath::onAccelerate() {
    AirportScript& shift = *aircraft->airportScript;
    aircraft->speedAssigned = aircraft->departureSpeed;
    aircraft->enterPhase(FlightPhase::takeoff);
    if (!aircraft->isFloatplane()) {
        const Vec3 position = transform().position();
        shift.showTireSmoke(position.x, position.z);
    }
    shift.adjustScore(aircraft->aircraftScore);
    shift.adjustTakeoffs(1);
    aircraft->setTaxiPace(Aircraft::normalTaxiSpeed);
    aircraft->immediateTakeoffAssigned = false;
    snapYaw();
    aircraft->changeArrowDirection(ArrowDirection::down);
}

void AircraftPath::onRotationPoint(RoutePoint id) {
    // Once one rotation point has taken effect the phase is `rotate`, so this test keeps a second
    // one from starting the climb-out timer again.
    if (aircraft->flightPhase != FlightPhase::takeoff)
        return;
    if (id == RoutePoint::rotate_s && aircraft->currentEmergency == EmergencyType::blown_tire) {
        aircraft->airportScript->emergency->setUpEmergency();
        aircraft->currentEmergency = EmergencyType::none;
        // The rejected take-off takes over: nothing further down the runway counts in this step.
        eventTestsEnded_ = true;
        return;
    }
    // A Concorde rotates here, while an A320 rolls on to the next rotation point. `rotate_s` is
    // spent either way.
    if (id == RoutePoint::rotate_s && !types::shortRoll.contains(aircraft->aircraftType))
        return;

    aircraft->enterPhase(FlightPhase::rotate);
    after(secondsToClimbout, &AircraftPath::setFlightPhaseToClimbout);
    const Vec3 angles = transform().eulerAngles();
    // `snapYaw` below reads these angles back and replaces only the yaw, so the pitch set here
    // survives it.
    transform().setEulerAngles({noseUpOneDegree, angles.y, angles.z});
    aircraft->showRadarBlip(true);
    snapYaw();
    // Marked by hand, since these two may not have fired. `waypointEventsHitTest` skips expired
    // points, and drops them from its list at the end of the same pass.
    point(RoutePoint::rotate_m).expired = true;
    point(RoutePoint::rotate_l).expired = true;
}

void AircraftPath::setFlightPhaseToClimbout() {
    aircraft->enterPhase(FlightPhase::climbout);
    aircraft->airborne = true;
    aircraft->wakeOff();
}

void AircraftPath::onDepartureTurn() {
    if (startAtDepartureTurn.contains(aircraft->currentEmergency))
        aircraft->airportScript->emergency->setUpEmergency();
}

void AircraftPath::onGoAroundEnd() {
    // `mayFire` lets this point fire in any phase but `doomed`, so the phase is tested here. An
    // aircraft that has already left the go-around flies on and costs no points.
    if (aircraft->flightPhase == FlightPhase::goAround) {
        aircraft->airportScript->adjustScore(-abandonedGoAroundPenalty);
        aircraft->removeExpiredAircraft();
    }
}

void AircraftPath::onDownwind() {
    if (aircraft->fireFighter) {
        aircraft->setSpeed(aircraft->arrivalSpeed);
        aircraft->speedAdjustment = SpeedAdjustment::normal;
    }
    // Applies to every aircraft that fires the point, fire fighter or not. In this phase the data
    // tag shows a distance counted to the next point of the route.
    aircraft->flightPhase = FlightPhase::downWind;
}

void AircraftPath::onDrop() {
    log::debug("DROP!");
    // The fire shrinks three seconds after the drop, not together with it.
    after(secondsForWaterToFall, &AircraftPath::decreaseFire);
    aircraft->drop();
}

void AircraftPath::decreaseFire() {
    aircraft->airportScript->forestFire->decreaseFire(aircraft->aircraftType);
}

} // namespace zv
