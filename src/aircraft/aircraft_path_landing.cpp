// A route's events from the final approach to the runway exit.

#include "aircraft/aircraft_path.h"

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"
#include "aircraft/emergency_services.h"
#include "aircraft/flight_phases.h"

namespace zv {
namespace {

// Heights over the threshold. Above the second an aircraft is only passing overhead.
constexpr float highestFlare = 45;
constexpr float highestGoAround = 200;

// With the default `detectionDistance` of 40, the box after touchdown reaches 8 units each way.
constexpr float touchdownBoxShare = 0.2f;
constexpr float secondsToExcursion = 5;

} // namespace

void AircraftPath::onApproachPoint(RoutePoint id) {
    // `final3` turns the nose but leaves the phase as it is.
    if (id != RoutePoint::final3)
        aircraft->flightPhase = FlightPhase::final;
    snapYaw();
    if (id == RoutePoint::final)
        aircraft->stopPathLineDisplay();
}

void AircraftPath::onThreshold() {
    const float height = transform().position().y;
    // The height chooses between three outcomes: at 45 the aircraft flares, at 46 it goes around,
    // and at 201 it does neither. The point is marked expired before this runs, so one that passes
    // overhead is not tested here again.
    if (height <= highestFlare) {
        aircraft->enterPhase(FlightPhase::flare);
        aircraft->showRadarBlip(false);
        aircraft->beginRollout(aircraft->speed);
    } else if (height <= highestGoAround) {
        aircraft->assignedGoAround();
    }
}

void AircraftPath::onDelayDeceleration() {
    AirportScript& shift = *aircraft->airportScript;
    shift.adjustLandings(1);
    if (shift.landingCounted)
        shift.landingCounted(*aircraft);
    aircraft->setHeading(runwayAlignment);
    // The points still to come on this route are tested with the smaller box too, because
    // `reaches` reads this field for them all.
    detectionDistance *= touchdownBoxShare;
    if (aircraft->currentEmergency == EmergencyType::runway_excursion)
        after(secondsToExcursion, &AircraftPath::runwayExcursion);
}

void AircraftPath::runwayExcursion() {
    aircraft->airportScript->emergency->setUpEmergency();
}

void AircraftPath::onExit() {
    // Comes before the phase test, so an aircraft on the ground in some other phase gets this call
    // too, but is not sent to taxi.
    aircraft->emergencyOver();
    if (aircraft->flightPhase != FlightPhase::landingRoll)
        return;
    aircraft->enterPhase(FlightPhase::taxiIn);
    aircraft->setSpeed(aircraft->taxiSpeed);
    aircraft->speedAdjustment = SpeedAdjustment::normal;
    if (aircraft->isFloatplane())
        aircraft->taxiAt(Aircraft::waterTaxiSpeed);
}

} // namespace zv
