/*
 * Steers an aircraft along a list of pointers to its route points. Each step aims at the first
 * point by writing the assigned heading and altitude on the aircraft, then drops that point once
 * it is reached, and last tests the points that carry events. Dropping a point affects just the
 * list: the point itself stays, so its position and expired flag can still be asked for. Go has to
 * find the aircraft before the rest is used.
 */
#include "aircraft/aircraft_path.h"

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_types.h"
#include "aircraft/airport_script.h"
#include "aircraft/compass.h"
#include "aircraft/flight_phases.h"
#include "engine/log.h"
#include "engine/object.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

using enum RoutePoint;

/// Seconds of travel within which a point's bearing swings too fast to steer by.
constexpr float coneOfAmbiguity = 2;

/// A point is given up when it is within this many cones and this many degrees off the nose...
constexpr float passingCones = 1.5f;
// At speed 20 the cone is 40, so a point more than 20 degrees off the nose is given up within 60.
constexpr float passingAngle = 20;
/// ...or inside the cone and this many off.
constexpr float linedUpAngle = 4;

constexpr float airborneBox = 100;
constexpr float cornerCuttingBox = 70;
constexpr float groundBox = 40;
constexpr float parkingBox = 5;

} // namespace

void AircraftPath::Go() {
    aircraft = &object().require<Aircraft>();
}

void AircraftPath::setPoint(RoutePoint id, Vec3 position) {
    // The event list stays sorted by id and holds an id once. built is asked before the point is
    // written, while it can still tell a new point from a moved one.
    if (hasEvent(id) && !built(id))
        eventPoints_.insert(std::ranges::upper_bound(eventPoints_, id), id);
    // Writing in place keeps pointers in waypointList good, and the fields not named go back to
    // their defaults.
    point(id) = {.x = position.x, .y = position.y, .z = position.z, .name = nameOf(id)};
}

// The point keeps its own id, and so its place among the events, but takes the position and name
// of the other. The name is set last because setPoint writes the one that belongs to the id.
void AircraftPath::substitute(RoutePoint id, RoutePoint replacement) {
    const Waypoint& source = point(replacement);
    setPoint(id, {source.x, source.y, source.z});
    point(id).name = source.name;
}

bool AircraftPath::listed(RoutePoint id) const {
    return std::ranges::find(waypointList, &point(id)) != waypointList.end();
}

void AircraftPath::append(std::span<const RoutePoint> ids) {
    for (const RoutePoint id : ids)
        append(id);
}

void AircraftPath::addNearestCircuitPointsToList() {
    // The nearer downwind point decides the side; a tie goes to the right.
    const bool leftHand = getDistance(point(ld)) < getDistance(point(rd));
    append(leftHand ? std::array{ld, lb, finalLb} : std::array{rd, rb, finalRb});
}

// The count is capped, so dropping 3 from a list of 2 empties it.
void AircraftPath::dropLeadingPoints(std::size_t count) {
    waypointList.erase(waypointList.begin(), waypointList.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                        count, waypointList.size())));
}

void AircraftPath::dropPoints(std::initializer_list<RoutePoint> ids) {
    for (const RoutePoint id : ids)
        std::erase(waypointList, &point(id));
}

float AircraftPath::getDistance(const Waypoint& waypoint) const {
    return aircraft->getDistance(waypoint);
}

// Also assigns the altitude of the first point, so it is more than a query. With an empty list it
// changes nothing and gives no heading.
std::optional<float> AircraftPath::directPoint() {
    if (waypointList.empty())
        return std::nullopt;
    aircraft->altitudeAssigned = waypointList.front()->y;
    return compass::fixDegrees(aircraft->bearingTo(*waypointList.front()));
}

bool AircraftPath::anyExpired(RoutePoint first, RoutePoint last) const {
    // Walks the points by address, so they must lie in the order of RoutePoint with first not
    // after last. Both ends are included.
    return std::any_of(&point(first), &point(last) + 1, [](const Waypoint& p) { return p.expired; });
}

bool AircraftPath::reachedPushbackStop() const {
    return anyExpired(pushbackStop1, pushbackStop9);
}

bool AircraftPath::crossingAhead() const {
    return std::ranges::any_of(waypointList, [this](const Waypoint* p) {
        return p >= &point(holdForOther) && p <= &point(pastHoldForOther3) && !p->expired;
    });
}

// The flag alone is not enough: once the aircraft has been given a speed it no longer counts as
// holding.
bool AircraftPath::holdingShort() const {
    return stoppedAtHoldLine_ && aircraft->speedAssigned == 0;
}

void AircraftPath::destroyPath() {
    inactive = true;
    waypointList.clear();
    destroy();
}

void AircraftPath::update() {
    // A replay drags the aircraft past its points, which must not count for anything.
    if (inactive || aircraft->airportScript->replaying)
        return;
    const Vec3 position = transform().position();
    directActivePoint(position);
    activePointHitTest(position);
    waypointEventsHitTest(position);
}

void AircraftPath::directActivePoint(Vec3 position) {
    if (!waypointList.empty() && !aircraft->parked)
        steerToFirstPoint(position);
    float& assigned = aircraft->headingAssigned;
    // Overrides the route's heading, so an aircraft off the runway keeps to its excursion.
    if (aircraft->flightPhase == FlightPhase::runwayExcursion) {
        log::debug("flight phase is runway excursion");
        assigned = aircraft->runwayExcursionHeading;
    }
    // One turn is taken off or added, enough for a heading such as 370, which becomes 10, or -20,
    // which becomes 340.
    if (assigned > 360)
        assigned -= 360;
    if (assigned < 0)
        assigned += 360;
}

// The bearing is taken once. When a point is given up, its successor's bearing waits for the next step.
void AircraftPath::steerToFirstPoint(Vec3 position) {
    const Waypoint& target = *waypointList.front();
    const float bearing = compass::bearing(target.x - position.x, target.z - position.z);
    const float offNose = std::abs(aircraft->heading - bearing);
    // Grows with speed, and is negative while the aircraft rolls backwards. Then neither test
    // below gives up a point and the heading is renewed each step, which leaves activePointHitTest
    // to end the pushback.
    const float cone = aircraft->speed * coneOfAmbiguity;
    aircraft->altitudeAssigned = target.y;

    float distance = getDistance(target);
    if (compass::apartByMoreThan(offNose, passingAngle) && distance < cone * passingCones) {
        dropLeadingPoints(1);
        if (waypointList.empty())
            return;
        distance = getDistance(*waypointList.front());
    }

    // Outside the cone the heading is kept up to date; inside it the last one is held, so the nose
    // does not swing as the point goes by. In a pushback the tail leads, so a bearing of 90 asks
    // for a heading of 270.
    if (distance > cone)
        headingHoldInsideCone_ = compass::fixDegrees(aircraft->pushback ? bearing + 180 : bearing);
    else if (compass::apartByMoreThan(offNose, linedUpAngle))
        dropLeadingPoints(1);
    aircraft->headingAssigned = headingHoldInsideCone_;
}

void AircraftPath::activePointHitTest(Vec3 position) {
    detectionDistance = hitBoxSize();
    if (!waypointList.empty() && reaches(position, *waypointList.front())) {
        dropLeadingPoints(1);
        // The first point reached ends the pushback. Points given up by steerToFirstPoint do not
        // come through here.
        if (aircraft->pushback)
            aircraft->pushbackComplete(true);
    }
}

// The order matters: once any gate alignment point has expired the tight parking box applies,
// whatever the phase. The wider box for commuters ends at the first pushback stop.
float AircraftPath::hitBoxSize() const {
    if (anyExpired(gateAlign1, gateAlign7))
        return parkingBox;
    if (phases::manoeuvring.contains(aircraft->flightPhase))
        return airborneBox;
    const bool commuterLeavingGate =
        types::commuters.contains(aircraft->aircraftType) && !aircraft->pushback && aircraft->isDeparture() &&
        phases::taxiingToRunway.contains(aircraft->flightPhase) && !reachedPushbackStop();
    return commuterLeavingGate ? cornerCuttingBox : groundBox;
}

} // namespace zv
