/// The base of every route: steers its aircraft to the first point of a list, and fires the events of the
/// named points that the aircraft comes near, whether or not they are in that list.
///
/// A route is a component of its aircraft's object and steps after the aircraft. It builds itself in `awake`,
/// beginning with `Go`. It only sets the aircraft's targets; the aircraft does the moving.
#pragma once

#include "aircraft/route_point.h"
#include "engine/component.h"
#include "engine/math.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zv {

class Aircraft;

class AircraftPath : public Component {
public:
    /// The route's key: "Arr_30_N", "Dep_13_E".
    std::string path;

    /// The heading of the route's runway.
    float runwayAlignment = 360;

    /// The points still to fly, in order. They are the route's own named points, not copies.
    std::vector<Waypoint*> waypointList;

    /// The route has been replaced or finished, and no longer steps.
    bool inactive = false;

    /// Half the width of the square about the aircraft within which a point is reached.
    float detectionDistance = 40;

    /// A point that was not built lies at the origin and never fires.
    Waypoint& point(RoutePoint id) { return points_[indexOf(id)]; }
    const Waypoint& point(RoutePoint id) const { return points_[indexOf(id)]; }
    bool built(RoutePoint id) const { return !point(id).name.empty(); }
    bool listed(RoutePoint id) const;

    /// Builds a point, so that its event can fire.
    void setPoint(RoutePoint id, Vec3 position);

    /// Puts `id` where `replacement` is, under that name: an early exit then has the event of the exit.
    void substitute(RoutePoint id, RoutePoint replacement);

    void append(RoutePoint id) { waypointList.push_back(&point(id)); }
    void append(std::span<const RoutePoint> ids);

    /// Appends the left-hand circuit if `ld` is nearer than `rd`, else the right-hand one.
    void addNearestCircuitPointsToList();

    /// Takes points off the list, without expiring them.
    void dropLeadingPoints(std::size_t count);
    void dropPoints(std::initializer_list<RoutePoint> ids);

    /// From the aircraft, ignoring height.
    float getDistance(const Waypoint& waypoint) const;

    /// The bearing to the first point of the list, in [1, 361), if there is one. Assigns that point's height
    /// too.
    std::optional<float> directPoint();

    /// Once it has, a departure is committed to its runway.
    bool reachedPushbackStop() const;

    /// Whether a runway to be crossed still lies ahead.
    bool crossingAhead() const;

    /// Whether the aircraft has been stopped at a hold line and not yet sent on.
    bool holdingShort() const;

    /// Stops the route at once, and removes it at the end of the step.
    void destroyPath();

    /// Appends the points that lead to, or away from, the aircraft's gate.
    virtual void addGateWaypoints() {}

    /// Arrivals: cuts the circuit short for an aircraft that is already heading in.
    virtual void checkForCone() {}

    /// Departures: sets the phase in which the aircraft starts to taxi.
    virtual void setFlightPhase() {}

protected:
    /// Finds the aircraft.
    void Go();

    /// Shares the route's object, and so outlives it.
    Aircraft* aircraft = nullptr;

private:
    void update() override;
    void directActivePoint(Vec3 position);
    void steerToFirstPoint(Vec3 position);
    void activePointHitTest(Vec3 position);
    float hitBoxSize() const;
    bool reaches(Vec3 position, const Waypoint& p) const {
        return std::abs(position.x - p.x) < detectionDistance &&
               std::abs(position.z - p.z) < detectionDistance;
    }
    bool anyExpired(RoutePoint first, RoutePoint last) const;

    // aircraft_path_events.cpp
    void waypointEventsHitTest(Vec3 position);
    bool mayFire(RoutePoint id, float height) const;
    void fire(RoutePoint id);
    void snapYaw();

    // aircraft_path_landing.cpp
    void onApproachPoint(RoutePoint id);
    void onThreshold();
    void onDelayDeceleration();
    void onExit();
    void runwayExcursion();

    // aircraft_path_taxiing.cpp
    void onGateAlign(int gate);
    void onPushbackStop(int gate);
    void onCrossingAhead(RoutePoint id);
    void onHoldLine(RoutePoint id);
    void onCrossed(RoutePoint id);
    void onTagArrow(int number);

    // aircraft_path_takeoff.cpp
    void onLineUp();
    void onAccelerate();
    void onRotationPoint(RoutePoint id);
    void setFlightPhaseToClimbout();
    void onDepartureTurn();
    void onGoAroundEnd();
    void onDownwind();
    void onDrop();
    void decreaseFire();

    std::array<Waypoint, allRoutePoints.size()> points_{};

    /// The built points that have an event, in firing order: all that a step has to test.
    std::vector<RoutePoint> eventPoints_;

    /// The last bearing assigned while the first point was far enough off to steer by.
    float headingHoldInsideCone_ = 0;
    bool stoppedAtHoldLine_ = false;
    /// Set by an event after which no other point may fire in the same step.
    bool eventTestsEnded_ = false;
};

} // namespace zv
