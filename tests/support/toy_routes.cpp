/*
 * Supplies aircraft with routes over a small made-up airport. `ToyRoutes` answers with a recipe,
 * or null where there is no route, and running the recipe adds a route component to the aircraft.
 * The component's `awake` then sets its key, places its points and lists those to be flown. The
 * key links the routes: it decides which go-around or aborted take-off can follow.
 */
#include "support/toy_routes.h"

#include "aircraft/aircraft.h"

namespace zv {
namespace {

using enum RoutePoint;

// The runway lies along z = 1000, so x alone tells how far along it a point is.
Vec3 onRunway(float x) {
    return {x, 0, 1000};
}

Vec3 apronBehind(int gate) {
    return ToyRoutes::stand(gate) + Vec3{0, 0, 250};
}

class ToyRoute : public AircraftPath {
protected:
    // `goAroundRoute` and `abortedTakeoffRoute` compare this key exactly. "Dep_09" can therefore
    // be aborted, while "Dep_09_F" gets null.
    void begin(std::string key) {
        Go();
        path = std::move(key);
        runwayAlignment = ToyRoutes::runwayHeading;
        aircraft->runwayUsing = "09";
    }

    // Placing a point and listing it are separate steps: one that is only placed is not flown
    // until something appends it.
    void lay(const std::vector<Leg>& legs) {
        for (const Leg& leg : legs) {
            setPoint(leg.point, leg.position);
            append(leg.point);
        }
    }
};

class PlainRoute : public ToyRoute {
public:
    explicit PlainRoute(std::vector<Leg> legs) : legs_(std::move(legs)) {}

private:
    void awake() override {
        begin("Arr_09");
        lay(legs_);
    }

    std::vector<Leg> legs_;
};

class ToyArrival : public ToyRoute {
    void awake() override {
        begin("Arr_09");
        // Both circuits are placed, whichever row the aircraft came from. The left-hand one starts
        // at z = 3500, level with spawn row 0, and the right-hand one at -1500, level with row 1.
        setPoint(ld, {-3000, 800, 3500});
        setPoint(lb, {-4500, 800, 2500});
        setPoint(finalLb, {-4200, 800, 1100});
        setPoint(rd, {-3000, 800, -1500});
        setPoint(rb, {-4500, 800, -500});
        setPoint(finalRb, {-4200, 800, 900});
        // Every gate's points are placed here but not listed, since `addGateWaypoints` appends the
        // pair for one gate later. For gate 1 they are (2900, 0, 350) and then (2900, 0, 200).
        for (int gate = 1; gate <= gateCount; ++gate) {
            setPoint(numbered(gateAlign1, gate), ToyRoutes::stand(gate) + Vec3{0, 0, 150});
            setPoint(numbered(gateStop1, gate), ToyRoutes::stand(gate));
        }
        addNearestCircuitPointsToList();
        lay({{final, onRunway(-2500)},
             {final2, onRunway(-1000)},
             {final3, onRunway(200)},
             {threshold, onRunway(1000)},
             {delayDeceleration, onRunway(1400)},
             {decelerateForExit, onRunway(2400)},
             {RoutePoint::exit, onRunway(3000)},
             {turn1, {3100, 0, 800}},
             {parkingQueue, {3100, 0, 500}}});
        aircraft->flightPhase = FlightPhase::downWind;
        aircraft->apron = 1;
    }

    // The aircraft must have its gate by now, because the number selects the points.
    void addGateWaypoints() override {
        append(numbered(gateAlign1, aircraft->gate));
        append(numbered(gateStop1, aircraft->gate));
    }
};

class ToyDeparture : public ToyRoute {
public:
    explicit ToyDeparture(bool toTheFire) : toTheFire_(toTheFire) {}

private:
    void awake() override {
        begin(toTheFire_ ? "Dep_09_F" : "Dep_09");
        // The gate is read here too, so it must be set before `awake` runs. From gate 1 the push
        // back ends at (2900, 0, 450), on the same z as the first turn.
        lay({{numbered(pushbackStop1, aircraft->gate), apronBehind(aircraft->gate)},
             {turn1, {800, 0, 450}},
             {holdShortLine, {800, 0, 750}},
             {pastHoldShortLine, {800, 0, 850}},
             {turnToLineUp, onRunway(800)},
             {RoutePoint::lineUp, onRunway(950)},
             {accelerate, onRunway(1050)},
             {rotate_s, onRunway(2000)},
             {rotate_m, onRunway(2500)},
             {rotate_l, onRunway(3000)},
             {departureTurn, onRunway(5000)},
             {endOfPath1, {9000, 0, 3000}}});
    }

    void setFlightPhase() override { aircraft->flightPhase = FlightPhase::taxiOut; }

    bool toTheFire_;
};

// The recipe owns copies of the arguments and copies them again at each call, so it can outlive
// its maker and serve several aircraft.
template <class Route, class... Args>
RouteRecipe recipeOf(Args... args) {
    return [=](Object& aircraft) -> AircraftPath& { return aircraft.add<Route>(args...); };
}

} // namespace

// Stands are 200 apart and their numbers rise westwards: gate 1 is at x = 2900 and gate 2 at 2700.
Vec3 ToyRoutes::stand(int gate) {
    return {3100 - 200 * static_cast<float>(gate), 0, 200};
}

RouteRecipe routeThrough(std::vector<Leg> legs) {
    return recipeOf<PlainRoute>(std::move(legs));
}

SpawnRow ToyRoutes::spawnRow(int row) const {
    return {{1000, 800, row == 0 ? 3500 : -1500}, 270, recipeOf<ToyArrival>()};
}

RouteRecipe ToyRoutes::arrivalRoute(const Aircraft&, int runway) const {
    return runway == 1 ? recipeOf<ToyArrival>() : nullptr;
}

RouteRecipe ToyRoutes::departureRoute(const Aircraft& aircraft, bool toTheFire) const {
    return aircraft.departureRunway == 1 ? recipeOf<ToyDeparture>(toTheFire) : nullptr;
}

RouteRecipe ToyRoutes::goAroundRoute(std::string_view path) const {
    return path == "Arr_09" ? routeThrough({{goAroundEndOfPath, onRunway(8000)}}) : nullptr;
}

// After an aborted take-off the aircraft is simply given the arrival route.
RouteRecipe ToyRoutes::abortedTakeoffRoute(std::string_view path) const {
    return path == "Dep_09" ? recipeOf<ToyArrival>() : nullptr;
}

} // namespace zv
