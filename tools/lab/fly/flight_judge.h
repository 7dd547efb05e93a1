/// Watches one test flight and says what first goes wrong with it, in words that tell an airport's author
/// what to move. It only looks: the aircraft is flown by the game's own rules.
#pragma once

#include "aircraft/aircraft.h"
#include "aircraft/aircraft_path.h"
#include "routes/airfield/landscape.h"

#include <stdexcept>

namespace zv::lab {

struct FlightFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What all the flights of one runway configuration are held to.
struct Course {
    Course(const Airfield& airfield, TrafficPattern pattern);

    /// A runway in use, with the stretch before its threshold over which an arrival is too low to miss.
    struct Strip {
        std::string_view name;
        Vec2 from;
        Vec2 to;
    };

    const Airfield& airfield;
    const Landscape& landscape;
    std::vector<Strip> strips;
    float widestConflictDistance = 0; ///< Of the types that fly here.
};

/// Every call throws `FlightFailure` at a fault.
class FlightJudge {
public:
    FlightJudge(const Course& course, const Aircraft& aircraft) : course_(course), aircraft_(aircraft) {}

    /// To be called every `period` seconds.
    void inspect();
    static constexpr float period = 0.1f;

    /// The aircraft has come to rest at this gate.
    void checkParking(int gate) const;
    /// The aircraft has reached a gate or left play.
    void checkEnd() const;

    /// The route is about to be replaced on purpose.
    void expectNewRoute() { newRouteExpected_ = true; }

    /// The hold line or line-up point at which the aircraft stands, until its next event.
    std::optional<RoutePoint> waitingAt() const;

    [[noreturn]] void fail(std::string_view fault) const;

private:
    void followRoute();
    void adopt(const AircraftPath& path);
    void expectListedPoints();
    void onEvent(RoutePoint id);
    void checkProgress();
    void checkStrayEvents() const;
    void checkGround();
    void checkObstacles() const;
    /// The runway in use whose traffic could hit the aircraft where it is, if any.
    const Course::Strip* stripInRange() const;
    Vec2 place() const { return onMap(aircraft_.transform().position()); }

    const Course& course_;
    const Aircraft& aircraft_;
    Ref<const AircraftPath> path_;
    bool newRouteExpected_ = true;

    std::vector<RoutePoint> expected_; ///< The events that must fire, in order.
    std::size_t next_ = 0;
    std::optional<RoutePoint> lastEvent_;
    float nearestToNext_ = 0;
    float secondsSinceDropped_ = 0;
    float secondsStill_ = 0;

    bool pastHold_ = false; ///< Between a hold line and the far side of its runway.
    const Course::Strip* vacating_ = nullptr;
};

} // namespace zv::lab
