/*
 * Watches one test flight and throws a `FlightFailure` at the first rule it breaks. Each call of
 * `inspect` first follows the route, taking expected points off in order as they expire, and then
 * checks progress, obstacles and ground. That order matters, because the events of the route set
 * the last stop, the hold and the runway being left, which the later checks read. `Course` holds
 * what depends on the airport and traffic pattern alone, above all the runways as strips to keep
 * clear of.
 */
#include "lab/fly/flight_judge.h"

#include "aircraft/aircraft_types.h"
#include "aircraft/flight_phases.h"
#include "lab/fly/flight_plan.h"
#include "routes/airfield/landscape_file.h"

#include <fmt/core.h>

#include <algorithm>

namespace zv::lab {
namespace {

using enum RoutePoint;

constexpr float lowApproachLength = 190;
constexpr float farthestFromStand = 15;
constexpr float mostAskew = 10;
/// A point that steering has dropped may still be run over, and fire, for so long.
constexpr float secondsToFireLate = 8;
constexpr float longestPause = 20;
constexpr float leastClearance = 10;
// Larger than any real distance here, so the first measurement replaces it.
constexpr float unmeasured = 1e9f;

// True of hold lines as well, so `onEvent` has to ask `isHoldLine` first.
bool isCrossingPoint(RoutePoint id) {
    return numberIn(holdForOther, pastHoldForOther3, id) > 0;
}

// Holds and the points past them take turns in this range, which counts from 1 and gives 0 outside
// it. Odd numbers are therefore the holds.
bool isHoldLine(RoutePoint id) {
    return id == holdShortLine || numberIn(holdForOther, pastHoldForOther3, id) % 2 == 1;
}

/// The points that do nothing but steer may be cut, and so may the rotation points of other types.
bool mustFire(RoutePoint id, int gate) {
    // Only the aircraft's own gate counts: at gate 3, `gateAlign3` must fire and `gateAlign5` need
    // not.
    if (const int number = numberIn(gateAlign1, gateAlign9, id))
        return number == gate;
    if (const int number = numberIn(pushbackStop1, pushbackStop9, id))
        return number == gate;
    // `rotate_m` is missing from this list on purpose of the rule above: it is the one rotation
    // point that must fire for every type.
    constexpr RoutePoint optional[] = {decelerateForExit, gateBank1,  gateBank2,    gateBank3,
                                       apronTurn1,        apronTurn2, turnToLineUp, rotate_s,
                                       rotate_l,          turn1,      turn2};
    return hasEvent(id) && std::ranges::count(optional, id) == 0;
}

} // namespace

Course::Course(const Airfield& field, TrafficPattern pattern)
    : airfield(field), landscape(landscapeOf(field.airport)) {
    for (const RunwayChoice& choice : factsOf(field.airport).in(pattern).runways) {
        const std::string& name = field.route(choice.arrival.path)->runway;
        const plan::Frame& threshold = field.runwayEnd(name)->frame;
        // A strip starts 190 units before the threshold, to take in the low end of the approach,
        // and runs to the far end of the runway.
        strips.push_back(
            {name, threshold.at(-lowApproachLength), threshold.at(field.runwayOf(name)->length)});
    }
    // Whoever is on the runway may be of the widest type, so `stripInRange` adds this distance to
    // the aircraft's own.
    for (const AircraftType type : typesAt(field.airport))
        widestConflictDistance = std::max(widestConflictDistance, typeRow(type)->conflictDistance);
}

void FlightJudge::inspect() {
    followRoute();
    checkProgress();
    checkObstacles();
    if (!aircraft_.airborne && aircraft_.flightPhase != FlightPhase::rotate)
        checkGround();
}

void FlightJudge::followRoute() {
    const AircraftPath* path = aircraft_.aircraftPath.get();
    if (!path)
        return;
    // A new route is recognised by being another object, even if its key is the same.
    if (path != path_.get())
        adopt(*path);
    // Several points may expire within one step. The index moves on before the event is handled,
    // and points that the event appends are seen by this same loop.
    while (next_ < expected_.size() && path->point(expected_[next_]).expired)
        onEvent(expected_[next_++]);
    checkStrayEvents();
    if (next_ == expected_.size())
        return;

    const RoutePoint due = expected_[next_];
    // Kept only for the message, to tell a near miss from a route that was never followed.
    nearestToNext_ = std::min(nearestToNext_, path->getDistance(path->point(due)));
    // The count runs while the point is off the list but has not fired, and starts again from 0 if
    // it is listed.
    secondsSinceDropped_ = path->listed(due) ? 0 : secondsSinceDropped_ + period;
    if (secondsSinceDropped_ > secondsToFireLate)
        fail(fmt::format("missed {}: came within {:.0f} of ({:.0f}, {:.0f})", nameOf(due), nearestToNext_,
                         path->point(due).x, path->point(due).z));
}

void FlightJudge::adopt(const AircraftPath& path) {
    // The one point left is `arrive`, which means that the trip to the fire was complete and a new
    // route is in order.
    const bool backFromTheFire = next_ + 1 == expected_.size() && expected_.back() == arrive;
    if (!newRouteExpected_ && !backFromTheFire)
        fail("was too high at the threshold, and went around");
    // Must be read before the list is cleared below.
    const bool firstRoute = expected_.empty();
    newRouteExpected_ = false;
    path_ = &path;
    expected_.clear();
    next_ = 0;
    nearestToNext_ = unmeasured;
    pastHold_ = false;
    expectListedPoints();
    // An aircraft that is given a runway joins its approach from wherever it is, as best it can.
    if (!firstRoute)
        std::erase_if(expected_, [](RoutePoint id) { return id < final3; });
}

// Waypoints carry no id here, so each is matched by address. Points already expected are skipped,
// which lets `onEvent` call this again for a list that has grown.
void FlightJudge::expectListedPoints() {
    for (const Waypoint* listed : path_->waypointList)
        for (const RoutePoint id : allRoutePoints)
            if (listed == &path_->point(id) && mustFire(id, aircraft_.gate) &&
                std::ranges::count(expected_, id) == 0)
                expected_.push_back(id);
}

void FlightJudge::onEvent(RoutePoint id) {
    lastEvent_ = id;
    nearestToNext_ = unmeasured;
    if (isHoldLine(id)) {
        // A take-off clearance lets the aircraft roll through `holdShortLine`. At other holds it
        // must have stopped.
        const bool cleared = id == holdShortLine && aircraft_.instruction == Instruction::takeoff;
        if (aircraft_.speed != 0 && !cleared)
            fail(fmt::format("rolled past {} uncleared", nameOf(id)));
        if (const Course::Strip* strip = stripInRange())
            fail(fmt::format("holds at {} within collision range of runway {}", nameOf(id), strip->name));
        // From here to the crossing point, `checkGround` does not object to a runway in range.
        pastHold_ = true;
    } else if (isCrossingPoint(id)) {
        pastHold_ = false;
        // The runway just entered counts as being left, so the aircraft may finish crossing it.
        vacating_ = stripInRange();
    } else if (id == RoutePoint::exit) {
        // After landing, the aircraft is still on its own runway and must be allowed to roll off
        // it. That runway has to be among the strips of this pattern.
        const auto own = std::ranges::find(course_.strips, course_.airfield.route(path_->path)->runway,
                                           &Course::Strip::name);
        vacating_ = &*own;
    } else if (id == parkingQueue) {
        if (const Course::Strip* strip = stripInRange())
            fail(fmt::format("would wait at parkingQueue within collision range of runway {}", strip->name));
        // Takes in points listed since the route was adopted, such as those of the gate.
        expectListedPoints();
    } else if (id == accelerate) {
        // A rotation point that has expired before the roll can no longer fire during it.
        for (const RoutePoint rotation : {rotate_s, rotate_m, rotate_l})
            if (path_->point(rotation).expired)
                fail(fmt::format("used up {} before its take-off roll", nameOf(rotation)));
    }
}

// These points act on the aircraft, so passing close enough to set one off matters even when the
// route does not list it.
void FlightJudge::checkStrayEvents() const {
    constexpr RoutePoint troublesome[] = {makeAircraftATaxiShort, makeAircraftATaxiShort2, holdForOther,
                                          holdForOther1,          holdForOther2,           holdForOther3};
    for (const RoutePoint id : troublesome)
        if (path_->point(id).expired && std::ranges::count(expected_, id) == 0)
            fail(fmt::format("set off {}, which its route does not list", nameOf(id)));
}

// Gives the stop only while the aircraft stands still there, and nothing once it moves.
std::optional<RoutePoint> FlightJudge::waitingAt() const {
    const bool atStop = lastEvent_ && (isHoldLine(*lastEvent_) || lastEvent_ == lineUp);
    return atStop && aircraft_.speed == 0 ? lastEvent_ : std::nullopt;
}

void FlightJudge::checkProgress() {
    secondsStill_ = aircraft_.speed == 0 ? secondsStill_ + period : 0;
    if (secondsStill_ > longestPause)
        fail(fmt::format("stands in {} after {}, with no clearance on offer", nameOf(aircraft_.flightPhase),
                         lastEvent_ ? nameOf(*lastEvent_) : "the start"));
}

void FlightJudge::checkGround() {
    if (!course_.airfield.paved(place()))
        fail(course_.airfield.afloat ? "left the marked water" : "left the pavement");
    // The runway check is for taxiing aircraft that have not stopped at a hold.
    if (!phases::taxiing.contains(aircraft_.flightPhase) || pastHold_)
        return;
    const Course::Strip* strip = stripInRange();
    if (strip && strip != vacating_)
        fail(fmt::format("came within collision range of runway {} without a hold before it", strip->name));
    // Once out of range this becomes null, so a runway may be left but not approached again: in
    // range of the one being left passes, out of range clears it, and coming back fails.
    vacating_ = strip;
}

const Course::Strip* FlightJudge::stripInRange() const {
    const float range = aircraft_.conflictDistance + course_.widestConflictDistance;
    const Course::Strip* found = nullptr;
    // The runway being left gives way to any other in range, so that leaving one cannot hide
    // coming too near another.
    for (const Course::Strip& strip : course_.strips)
        if (distanceToSegment(place(), strip.from, strip.to) < range && (!found || found == vacating_))
            found = &strip;
    return found;
}

void FlightJudge::checkObstacles() const {
    // Clearance counts as part of the aircraft: at a height of 30 its underside is at 20, and a
    // building of 25 within reach is hit.
    const float underside = aircraft_.transform().position().y - leastClearance;
    const float reach = aircraft_.conflictDistance;
    const Airfield& airfield = course_.airfield;
    if (underside < airfield.tower.height &&
        glm::distance(place(), airfield.tower.at) < Tower::radius + reach)
        fail("hit the tower");
    for (std::size_t i = 0; i < airfield.buildings.size(); ++i)
        if (underside < airfield.buildings[i].height && airfield.buildings[i].covers(place(), reach))
            fail(fmt::format("hit buildings[{}]", i));
    // An aircraft on the runway is at 0, below the pavement that is drawn round its wheels.
    if (course_.landscape.obstacleHeight(place()) > std::max(underside, leastClearance))
        fail(fmt::format("hit the landscape at a height of {:.0f}", underside + leastClearance));
}

void FlightJudge::checkParking(int gate) const {
    const plan::Frame& stand = course_.airfield.stand(gate)->frame;
    // Measured from the stand, ahead and to the right. Adding the door's distance compares the
    // door with the stand, so an aircraft whose position is 12 behind it with a door 12 ahead is
    // exactly in place.
    const Vec2 offset = stand.measure(place()) + Vec2{doorDistance(aircraft_.aircraftType), 0};
    const float askew = turnBetween(stand.heading, aircraft_.heading);
    if (glm::length(offset) > farthestFromStand || std::abs(askew) > mostAskew)
        fail(fmt::format("parked off stand {}: {:.0f} ahead, {:.0f} to the right, turned {:.0f} to the right",
                         gate, offset.x, offset.y, askew));
}

void FlightJudge::checkEnd() const {
    // The last event ends the route, and so is never seen to have fired.
    if (next_ + 1 < expected_.size())
        fail(fmt::format("missed {}: its flight ended first", nameOf(expected_[next_])));
}

void FlightJudge::fail(std::string_view fault) const {
    // There may be no route yet, or none of its points left, and then the message gives the
    // position alone.
    const bool steering = path_ && !path_->waypointList.empty();
    throw FlightFailure(fmt::format(
        "{}; at ({:.0f}, {:.0f}){}", fault, place().x, place().y,
        steering ? fmt::format(" on {}, heading for {}", path_->path, path_->waypointList.front()->name)
                 : ""));
}

} // namespace zv::lab
