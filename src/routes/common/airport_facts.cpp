/*
 * Picks the route that a runway button means for one aircraft, and gathers the routes that a
 * runway configuration can lead to. The lists build on each other: `goArounds` starts from
 * `arrivals`, which adds the aborted take-offs of `departures`, and `byName` tidies each result.
 * The lists are made afresh on each call and point at the airports' own rows.
 */
#include "routes/common/airport_facts.h"

#include <algorithm>

namespace zv {
namespace {

template <class Route>
std::vector<const Route*> byName(std::vector<const Route*> routes) {
    // Nulls go first, since the sort reads `name` through the pointer. `unique` then compares
    // addresses of neighbours, so two different routes must not share a name.
    std::erase(routes, nullptr);
    std::ranges::sort(routes, {}, &Route::name);
    routes.erase(std::unique(routes.begin(), routes.end()), routes.end());
    return routes;
}

} // namespace

const ArrivalRoute& RunwayChoice::arrivalFor(bool fireFighter) const {
    return fireFighter && fireDeparture ? fireDeparture->abortedTakeoff : arrival;
}

// The fire outranks the apron, and a missing special route falls back to `departure`.
const DepartureRoute& RunwayChoice::departureFor(int apron, bool toTheFire) const {
    if (toTheFire && fireDeparture)
        return *fireDeparture;
    return apron == 2 && secondApronDeparture ? *secondApronDeparture : departure;
}

std::vector<const ArrivalRoute*> Configuration::arrivals() const {
    std::vector<const ArrivalRoute*> routes;
    routes.reserve(spawns.size() + 2 * runways.size());
    for (const Spawn& spawn : spawns)
        routes.push_back(&spawn.route);
    for (const RunwayChoice& runway : runways)
        routes.push_back(&runway.arrival);
    for (const DepartureRoute* departure : departures())
        routes.push_back(&departure->abortedTakeoff);
    return byName(std::move(routes));
}

std::vector<const DepartureRoute*> Configuration::departures() const {
    std::vector<const DepartureRoute*> routes;
    // Either optional departure may be null here; `byName` drops it.
    for (const RunwayChoice& runway : runways)
        routes.insert(routes.end(), {&runway.departure, runway.secondApronDeparture, runway.fireDeparture});
    return byName(std::move(routes));
}

std::vector<const GoAroundRoute*> Configuration::goArounds() const {
    std::vector<const GoAroundRoute*> routes;
    for (const ArrivalRoute* arrival : arrivals())
        routes.push_back(&arrival->goAround);
    return byName(std::move(routes));
}

const AirportFacts& factsOf(Airport airport) {
    // The order must match `indexOf`. A missing entry would still compile and leave a null to be
    // dereferenced below.
    static constexpr std::array<const AirportFacts*, allAirports.size()> facts{
        &kingstonFacts,  &torontoIslandFacts, &rockyMountainFacts, &laGuardiaFacts,
        &vancouverFacts, &castlegarFacts,     &losAngelesFacts,    &bostonFacts};
    return *facts[indexOf(airport)];
}

} // namespace zv
