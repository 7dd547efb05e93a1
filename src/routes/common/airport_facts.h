/// What the rules know about an airport: for each runway configuration, where arrivals appear and which
/// routes each runway button gives. Each airport's facts and route rows are in its own folder.
#pragma once

#include "routes/common/route_rows.h"

namespace zv {

struct Spawn {
    const ArrivalRoute& route;
    std::string_view marker; ///< Under the route's key.
    float heading;
};

/// What one runway button stands for.
struct RunwayChoice {
    const ArrivalRoute& arrival;
    const DepartureRoute& departure;
    const DepartureRoute* secondApronDeparture = nullptr; ///< If that apron has its own.
    const DepartureRoute* fireDeparture = nullptr; ///< Its aborted take-off is the water bombers' arrival.

    std::string_view designator() const { return arrival.runwayUsing; }
    const ArrivalRoute& arrivalFor(bool fireFighter) const;
    const DepartureRoute& departureFor(int apron, bool toTheFire) const;
};

struct Configuration {
    std::vector<Spawn> spawns;         ///< All equally likely.
    std::vector<RunwayChoice> runways; ///< Button 1 first.

    /// All that can be flown in this configuration, each once, by name.
    std::vector<const ArrivalRoute*> arrivals() const;
    std::vector<const DepartureRoute*> departures() const;
    std::vector<const GoAroundRoute*> goArounds() const;
};

struct AirportFacts {
    const Configuration& patternA;
    const Configuration& patternB;

    const Configuration& in(TrafficPattern pattern) const {
        return pattern == TrafficPattern::PatternA ? patternA : patternB;
    }
};

const AirportFacts& factsOf(Airport airport);

extern const AirportFacts kingstonFacts;
extern const AirportFacts torontoIslandFacts;
extern const AirportFacts rockyMountainFacts;
extern const AirportFacts laGuardiaFacts;
extern const AirportFacts vancouverFacts;
extern const AirportFacts castlegarFacts;
extern const AirportFacts losAngelesFacts;
extern const AirportFacts bostonFacts;

} // namespace zv
