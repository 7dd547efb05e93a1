// Climbing, descending, and the two ways of reaching the ground.

#include "aircraft/aircraft.h"

#include "aircraft/aircraft_path.h"
#include "aircraft/airport_script.h"
#include "aircraft/flight_phases.h"
#include "aircraft/sound_player.h"
#include "engine/log.h"
#include "state/game_manager.h"

namespace zv {
namespace {

using enum FlightPhase;

constexpr float glidePathCapture = 20;
// Units a second added to or taken from the height while the aircraft is more than 20 off the
// glide path.
constexpr float glidePathChase = 52;
constexpr float concordeGlidePathDive = 57;

constexpr float levelOffWindow = 0.5f;
constexpr float flareSink = -6;
constexpr float doomedSink = -50;
constexpr float impactHeight = 5;

} // namespace

// Vancouver's 480 holds for fire fighters too, because the airport is tested first.
float Aircraft::circuitHeight() const {
    if (GameManager::airport == Airport::Vancouver)
        return 480;
    return fireFighter ? 700 : 800;
}

// One step: measure the distance, let the phase choose a target and a vertical speed, then level
// off or move. The distance comes first because the glide path is worked out from it; without a
// route the last distance stands.
void Aircraft::adjustAltitude(float dt) {
    if (const AircraftPath* route = aircraftPath.get())
        distanceToThreshold = getDistance(route->point(RoutePoint::threshold));

    const float before = transform().position().y;
    float height = heightAfterPhaseRule(before, dt);
    // Has to come before the move and the touchdown test. A doomed aircraft that sank to the
    // airfield's height would otherwise go into a normal landing roll.
    if (flightPhase == doomed && std::abs(height - elevation) < impactHeight)
        return crashLanding();

    // Within half a unit the height becomes the target and the vertical speed drops to zero, so
    // the aircraft doesn't swing around it. In the flare the target is the airfield itself, so
    // this also brings on the touchdown below.
    if (std::abs(height - altitudeAssigned) < levelOffWindow) {
        height = altitudeAssigned;
        verticalSpeed = 0;
    }
    height += verticalSpeed * dt;
    if (height != before)
        transform().setHeight(height);
    // touchdown clears airborne, so one landing sets it off once.
    if (airborne && height <= elevation)
        touchdown();
}

// Sets the target height and the vertical speed. Some phases also move the aircraft outright.
float Aircraft::heightAfterPhaseRule(float height, float dt) {
    switch (flightPhase) {
    case downWind:
        altitudeAssigned = circuitHeight();
        // The sink rate builds up by 1.5 a second and stops at descentSpeed, which is negative.
        // From level flight, -15 is reached after ten seconds.
        if (height > altitudeAssigned)
            verticalSpeed = std::max(verticalSpeed - 1.5f * dt, descentSpeed);
        if (height < altitudeAssigned)
            verticalSpeed = std::min(verticalSpeed + 1.8f * dt, climbSpeed);
        return height;
    case baseLeg:
    case final: return followGlidePath(height, dt);
    case flare:
        verticalSpeed = descentSpeed = flareSink;
        altitudeAssigned = elevation;
        return height;
    case climbout:
    case goAround:
    case runwayChange:
        altitudeAssigned = circuitHeight();
        // A go-around from far out starts above the circuit, where climbing would never level off.
        if (height > altitudeAssigned + levelOffWindow) {
            verticalSpeed = std::max(verticalSpeed - 1.5f * dt, descentSpeed);
            return height;
        }
        verticalSpeed += 1.5f * dt;
        // Together with the line above this makes 4 a second, so a climbSpeed of 30 is reached
        // from level in 7.5 seconds instead of 20.
        if (aircraftType == AircraftType::Concorde)
            verticalSpeed += 2.5f * dt;
        verticalSpeed = std::min(verticalSpeed, climbSpeed);
        return height;
    case doomed:
        verticalSpeed = doomedSink;
        altitudeAssigned = elevation;
        return height;
    // The target and the vertical speed stay as they were last set, so the aircraft goes on rising
    // or sinking at that rate.
    case rotate:
    case disabled:
    case runwayExcursion: return height;
    default:
        // Ground events compare the height with elevation exactly, so it is set, never integrated.
        verticalSpeed = 0;
        altitudeAssigned = elevation;
        return elevation;
    }
}

float Aircraft::followGlidePath(float height, float dt) {
    verticalSpeed = -3;
    // With the airfield at 0 and 1000 units to go, the target is 145.45 + 11 = 156.45.
    altitudeAssigned = distanceToThreshold * glideSlope + elevation + thresholdHeight;
    // Returning the target itself makes the caller see no difference and zero the vertical speed.
    // From here on the height follows from the distance alone.
    if (std::abs(altitudeAssigned - height) < glidePathCapture)
        return altitudeAssigned;
    if (height > altitudeAssigned) {
        // The vertical speed starts again from -3 in each step, so most of the way back to the
        // path comes from the chase rate.
        verticalSpeed = std::max(verticalSpeed - 1.6f * dt, descentSpeed);
        return height -
               (aircraftType == AircraftType::Concorde ? concordeGlidePathDive : glidePathChase) * dt;
    }
    verticalSpeed = std::min(verticalSpeed + 1.8f * dt, climbSpeed);
    return height + glidePathChase * dt;
}

void Aircraft::touchdown() {
    if (!isFloatplane()) {
        sounds->playTouchdown();
        airportScript->showTireSmoke(transform().position().x, transform().position().z);
    }
    if (types::withReversers.contains(aircraftType))
        sounds->playReverser();
    wakeOn();

    log::debug("touchdown groundAssistanceReqd={}", groundAssistanceRequired);
    // A target speed of zero brings the aircraft to a stop on the runway, where it waits for help.
    if (groundAssistanceRequired) {
        decelerationRate = 8;
        speedAssigned = 0;
    }
    enterPhase(landingRoll);

    airborne = false;
    descentSpeed = 4;
    altitudeAssigned = elevation;
    // Puts back a last step that went below the airfield, since adjustBank tests for exactly this
    // height.
    transform().setHeight(elevation);
    pitchAssigned = 359.4f;
    turningSteeplyForRunwayChange = false;
    airportScript->adjustScore(aircraftScore);
}

// Replaces the touchdown for a doomed aircraft. The news text depends on the emergency: a plain
// crash has unknown reasons, and any other is reported as near the airport.
void Aircraft::crashLanding() {
    log::debug("doom test");
    GameManager::newEmergencyTweet_string =
        currentEmergency == EmergencyType::crash
            ? "A passenger jet has crashed for unknown reasons.  Standby for details."
            : "A passenger jet has crashed near the airport.  Standby for details.";
    GameManager::newEmergencyTweet = true;
    putOutFires();
    airportScript->crashLanding(*this);
    airportScript->emergencyOver();
}

} // namespace zv
