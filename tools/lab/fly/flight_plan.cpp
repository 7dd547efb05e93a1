/*
 * Builds the list of flights that between them cover an airport's routes, and words each flight as
 * a line of text. One planner per traffic pattern appends to a shared list. It goes through the
 * spawn points first, noting which arrival routes they use, and only then through the runway
 * buttons, where an arrival not yet noted is reached by a change of runway. Each idea for a flight
 * goes through one method that multiplies it by types and speeds. The plans hold pointers and
 * views into the airport's facts, so those must outlive them.
 */
#include "lab/fly/flight_plan.h"

#include "aircraft/aircraft_types.h"
#include "shift/fleet.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace zv::lab {
namespace {

using Types = std::vector<AircraftType>;
using enum Order::Kind;

constexpr SpeedAdjustment allSpeeds[] = {SpeedAdjustment::normal, SpeedAdjustment::faster,
                                         SpeedAdjustment::slower};
// Looked up by the enumerator's own value, not by position in `allSpeeds`, which has another
// order. The same goes for the two tables below: a new enumerator needs its name at the matching
// place.
constexpr std::string_view speedNames[] = {"faster", "normal", "slower"};
constexpr std::string_view orderNames[] = {"changing to runway button", "extending", "going around",
                                           "aborting"};
constexpr std::string_view momentNames[] = {"in the circuit",    "on base",          "on final",
                                            "early in the roll", "late in the roll", "after take-off",
                                            "after that"};

const Types waterBombers{AircraftType::DC10, AircraftType::DC6, AircraftType::BER2, AircraftType::CL215L};

// The set drops a type that the fleet lists more than once and puts the rest in enum order, so the
// order of the fleet's entries has no effect on the plans.
Types airlinersAt(Airport airport) {
    std::set<AircraftType> types;
    for (const FleetEntry& entry : fleetOf(airport))
        types.insert(entry.type);
    return {types.begin(), types.end()};
}

/// One type for each set of speeds: in the air nothing else tells types apart.
Types oneOfEachSpeed(const Types& types) {
    // Keeps the first type met for each normal speed, compared exactly: speeds of 140, 140 and 120
    // leave the first and the third type.
    Types unlike;
    std::set<float> speeds;
    for (const AircraftType type : types)
        if (speeds.insert(typeRow(type)->speed.normal).second)
            unlike.push_back(type);
    return unlike;
}

class Planner {
public:
    Planner(Airport airport, TrafficPattern pattern, std::vector<FlightPlan>& plans)
        : configuration_(factsOf(airport).in(pattern)), pattern_(pattern), airliners_(airlinersAt(airport)),
          plans_(plans) {}

    void planAll() {
        // The spawns must come first: they fill `tried_`, which `planOnRequest` reads to skip the
        // arrivals already covered.
        for (const Spawn& spawn : configuration_.spawns)
            planFrom(spawn);
        for (int button = 1; button <= buttons(); ++button) {
            const RunwayChoice& runway = choice(button);
            planOnRequest(runway.arrival, button);
            planDepartures(runway.departure, button);
            if (runway.secondApronDeparture)
                planDepartures(*runway.secondApronDeparture, button);
            if (runway.fireDeparture)
                planDepartures(*runway.fireDeparture, button);
        }
    }

private:
    int buttons() const { return static_cast<int>(configuration_.runways.size()); }
    // Buttons count from 1 and the list from 0, so button 2 is `runways[1]`.
    const RunwayChoice& choice(int button) const { return configuration_.runways[button - 1]; }

    /// With each type at each speed; without a `toGate`, to the gates of `landsBy` in turn.
    void add(FlightPlan plan, const Types& types, const ArrivalRoute* landsBy = nullptr) {
        plan.pattern = pattern_;
        for (const AircraftType type : types)
            for (const SpeedAdjustment speed : allSpeeds) {
                plan.type = type;
                plan.speed = speed;
                if (landsBy) {
                    const std::vector<int> gates = landsBy->gates.served();
                    // The length of the shared list serves as the turn counter, so the gates
                    // rotate over types and speeds and on into the next call. With 10 plans so far
                    // and 4 gates, 10 % 4 picks index 2. The route must serve at least one gate.
                    plan.toGate = gates[plans_.size() % gates.size()];
                }
                plans_.push_back(plan);
            }
    }

    void planFrom(const Spawn& spawn) {
        const ArrivalRoute& route = spawn.route;
        const Types sample = oneOfEachSpeed(airliners_);
        // The way in from the exit does not depend on the spawn, so the first of a route's rows tries all
        // gates.
        if (tried_.insert(&route).second)
            for (const int gate : route.gates.served())
                add({.route = route.name, .spawn = &spawn, .toGate = gate}, airliners_);
        else
            add({.route = route.name, .spawn = &spawn}, airliners_, &route);

        add({.route = route.name, .spawn = &spawn, .orders = {{extendApproach, Moment::inCircuit}}}, sample,
            &route);
        // No gate is given, so `toGate` stays 0 and `launch` marks every gate as taken.
        for (const Moment moment : {Moment::inCircuit, Moment::onFinal})
            add({.route = route.goAround.name, .spawn = &spawn, .orders = {{goAround, moment}}}, sample);

        // `route` names the arrival that the change leads to, not the one that belongs to the
        // spawn, so the trials count these flights under the new route.
        for (int button = 1; button <= buttons(); ++button) {
            const ArrivalRoute& other = choice(button).arrival;
            for (const Moment moment : {Moment::inCircuit, Moment::onBase, Moment::onFinal})
                add({.route = other.name, .spawn = &spawn, .orders = {{changeRunway, moment, button}}},
                    sample, &other);
            add({.route = other.name,
                 .spawn = &spawn,
                 .orders = {{goAround, Moment::onFinal}, {changeRunway, Moment::goingAround, button}}},
                sample, &other);
        }
    }

    /// A route on which nothing spawns is reached by a change of runway.
    void planOnRequest(const ArrivalRoute& route, int button) {
        // Routes are told apart by address: a spawn and a button must refer to the same
        // `ArrivalRoute` object for the one to cover the other.
        if (tried_.contains(&route))
            return;
        // The first spawn serves as the starting point, so the pattern must have at least one.
        const Spawn* spawn = &configuration_.spawns.front();
        const Order change{changeRunway, Moment::inCircuit, button};
        for (const int gate : route.gates.served())
            add({.route = route.name, .spawn = spawn, .toGate = gate, .orders = {change}}, airliners_);
        add({.route = route.goAround.name, .spawn = spawn, .orders = {change, {goAround, Moment::onFinal}}},
            oneOfEachSpeed(airliners_));
    }

    void planDepartures(const DepartureRoute& route, int button) {
        const DepartureRoute* toTheFire = choice(button).fireDeparture;
        for (const int gate : route.gates.served()) {
            // A gate listed in this button's fire departure belongs to the water bombers on the
            // button's other departures too, so there they fly the ordinary routes as well.
            const bool bomber = toTheFire && toTheFire->gates.rowOf(gate);
            const Types& types = bomber ? waterBombers : airliners_;
            // A flight to the fire finds its own gate free when it returns. Any other departure
            // gets 0, which leaves no gate free unless `add` picks one later.
            const FlightPlan plain{.route = route.name,
                                   .fireFighter = bomber,
                                   .fromGate = gate,
                                   .departureRunway = button,
                                   .fireBurns = route.fireFighting,
                                   .toGate = route.fireFighting ? gate : 0};
            add(plain, types);
            // Mishaps are planned from the first gate only, so a route with five gates still gets
            // them once.
            if (gate == route.gates.served().front())
                planMishaps(route, plain, types);
        }
    }

    void planMishaps(const DepartureRoute& route, FlightPlan plan, const Types& types) {
        for (const Moment moment : {Moment::earlyInRoll, Moment::lateInRoll}) {
            // `add` replaces `toGate` with a gate of the aborted take-off's route, which can
            // differ from the gate the aircraft left.
            plan.orders = {{abortTakeoff, moment}};
            add(plan, types, &route.abortedTakeoff);
        }
        if (route.fireFighting) {
            const ArrivalRoute& back = route.abortedTakeoff;
            plan.route = back.name;
            // The go-around has to stand first, because `goingAround` is timed from the last order
            // given.
            plan.orders = {{goAround, Moment::onFinal}, {changeRunway, Moment::goingAround, 1}};
            add(plan, types, &back);
            plan.route = back.goAround.name;
            // Leaves the go-around as the only order. As `add` gets no route to land by here,
            // `toGate` is still the gate of departure.
            plan.orders.pop_back();
            add(plan, types);
            return;
        }
        // An emergency after take-off comes back to any runway.
        for (int button = 1; button <= buttons(); ++button) {
            plan.orders = {{changeRunway, Moment::afterTakeoff, button}};
            add(plan, oneOfEachSpeed(types), &choice(button).arrival);
        }
    }

    const Configuration& configuration_;
    TrafficPattern pattern_;
    Types airliners_;
    std::set<const ArrivalRoute*> tried_;
    std::vector<FlightPlan>& plans_;
};

} // namespace

std::string FlightPlan::describe() const {
    std::string text = fmt::format("{} {}", route, nameOf(type));
    // An arrival shows the gate it lands at, a departure the one it leaves, with a gate to return
    // to at the very end: `gate 4 normal, aborting early in the roll, back to gate 7`. The trials
    // search this text for their route filter, so new wording changes what a filter selects.
    if (fromGate != 0 || toGate != 0)
        text += fmt::format(" gate {}", fromGate != 0 ? fromGate : toGate);
    text += fmt::format(" {}", speedNames[indexOf(speed)]);
    if (spawn)
        text += fmt::format(", from {}/{}", spawn->route.path, spawn->marker);
    for (const Order& order : orders)
        text += fmt::format(", {}{} {}", orderNames[indexOf(order.kind)],
                            order.runway != 0 ? fmt::format(" {}", order.runway) : "",
                            momentNames[indexOf(order.moment)]);
    if (fromGate != 0 && toGate != 0)
        text += fmt::format(", back to gate {}", toGate);
    return text;
}

std::vector<FlightPlan> planFlights(Airport airport) {
    std::vector<FlightPlan> plans;
    // Each planner starts with an empty `tried_`, so an arrival used in both patterns is tried in
    // both.
    for (const TrafficPattern pattern : allTrafficPatterns)
        Planner(airport, pattern, plans).planAll();
    return plans;
}

std::vector<AircraftType> typesAt(Airport airport) {
    Types types = airlinersAt(airport);
    // The first runway of pattern A alone decides whether the water bombers belong to the airport.
    if (factsOf(airport).patternA.runways.front().fireDeparture)
        types.insert(types.end(), waterBombers.begin(), waterBombers.end());
    return types;
}

} // namespace zv::lab
