// Which points fire, and which event each one has.

#include "aircraft/aircraft_path.h"

#include "aircraft/aircraft.h"
#include "aircraft/flight_phases.h"
#include "aircraft/gate_manager.h"

namespace zv {
namespace {

using enum RoutePoint;

/// How far above the ground an aircraft may be and still stop at a gate.
constexpr float gateStopHeight = 10;

constexpr int tagArrowNumber(RoutePoint id) {
    return numberIn(changeArrowDirection1, changeArrowDirection6, id);
}

} // namespace

void AircraftPath::waypointEventsHitTest(Vec3 position) {
    bool anyFired = false;
    eventTestsEnded_ = false;
    for (const RoutePoint id : eventPoints_) {
        if (eventTestsEnded_)
            break;
        Waypoint& waypoint = point(id);
        if (reaches(position, waypoint) && !waypoint.expired && mayFire(id, position.y)) {
            waypoint.expired = true;
            anyFired = true;
            fire(id);
        }
    }
    if (anyFired)
        std::erase_if(eventPoints_, [this](RoutePoint id) { return point(id).expired; });
}

// A point that may not fire yet stays unexpired, and gets another chance in every step.
bool AircraftPath::mayFire(RoutePoint id, float height) const {
    const FlightPhase phase = aircraft->flightPhase;
    const bool onGround = height == aircraft->elevation;
    // Any point of the approach would pull it out of its dive, and a later one count it as a landing.
    if (phase == FlightPhase::doomed)
        return false;

    if (numberIn(gateStop1, gateStop9, id))
        return height <= aircraft->elevation + gateStopHeight && aircraft->gate != 0 && !aircraft->parked;
    if (numberIn(pushbackStop1, pushbackStop9, id))
        return aircraft->isDeparture();
    if (tagArrowNumber(id))
        return true;
    switch (id) {
    case ld:
    case rd:
    case goAroundEndOfPath:
    case downwind:
    case drop:
    case arrive:
    case changeArrowDirectionDown: return true;
    case lb:
    case rb:
    case finalLb:
    case finalRb: return phase != FlightPhase::climbout && phase != FlightPhase::goAround;
    case final:
    case final2:
    case final3: return !phases::climbing.contains(phase);
    // One that has lost its route may wander over the threshold from any side, and would never find the exit.
    case threshold: return phase == FlightPhase::final && !waypointList.empty();
    // Only an aircraft on its way down the runway has landed. One that passes over the point, on its circuit,
    // in a runway change or too high at the threshold, leaves it for its landing.
    case delayDeceleration: return phases::rollingOut.contains(phase);
    case pastHoldForOther:
    case pastHoldForOther1:
    case pastHoldForOther2:
    case pastHoldForOther3: return onGround && phase == FlightPhase::taxiShort;
    case departureTurn:
    case endOfPath1:
    case endOfPath2: return aircraft->isDeparture();
    default: return onGround;
    }
}

void AircraftPath::fire(RoutePoint id) {
    if (const int gate = numberIn(gateAlign1, gateAlign9, id))
        return onGateAlign(gate);
    if (numberIn(gateStop1, gateStop9, id)) {
        aircraft->speedAssigned = 0;
        return aircraft->arrivedAtGate();
    }
    if (const int gate = numberIn(pushbackStop1, pushbackStop9, id))
        return onPushbackStop(gate);
    if (const int number = tagArrowNumber(id))
        return onTagArrow(number);
    switch (id) {
    case ld:
    case rd:
    case lb:
    case rb: return aircraft->enterPhase(FlightPhase::baseLeg);
    case finalLb:
    case finalRb: return aircraft->enterPhase(FlightPhase::final);
    case final:
    case final2:
    case final3: return onApproachPoint(id);
    case threshold: return onThreshold();
    case delayDeceleration: return onDelayDeceleration();
    case RoutePoint::exit: return onExit();

    case parkingQueue: return GateManager::assignAvailableGate(*aircraft);
    case makeAircraftATaxiShort:
    case makeAircraftATaxiShort2: return onCrossingAhead(id);
    case holdShortLine:
    case holdForOther:
    case holdForOther1:
    case holdForOther2:
    case holdForOther3: return onHoldLine(id);
    case pastHoldForOther:
    case pastHoldForOther1:
    case pastHoldForOther2:
    case pastHoldForOther3: return onCrossed(id);
    case changeArrowDirectionDown: return aircraft->changeArrowDirection(ArrowDirection::down);

    case pastHoldShortLine: return aircraft->enterPhase(FlightPhase::pastHoldLine);
    case lineUp: return onLineUp();
    case accelerate: return onAccelerate();
    case rotate_s:
    case rotate_m:
    case rotate_l: return onRotationPoint(id);
    case departureTurn: return onDepartureTurn();
    case endOfPath1:
    case endOfPath2: return aircraft->removeExpiredAircraft();
    case goAroundEndOfPath: return onGoAroundEnd();
    case downwind: return onDownwind();
    case drop: return onDrop();
    case arrive: return aircraft->assignArrivalRunway(1);
    default: return;
    }
}

// Points the nose at the next point at once, so that no error is carried on to the runway.
void AircraftPath::snapYaw() {
    if (const std::optional<float> bearing = directPoint()) {
        const Vec3 angles = transform().eulerAngles();
        transform().setEulerAngles({angles.x, *bearing, angles.z});
        aircraft->setHeading(transform().eulerAngles().y);
    }
}

} // namespace zv
