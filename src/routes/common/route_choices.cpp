/*
 * Turns an airport's constant rows into scene objects and into recipes that add a path to an
 * aircraft. `placeMarkers` has to run before a spawn row is asked for or a recipe is called,
 * because both look markers up by route key. Queries go through `configuration`, which follows the
 * current traffic pattern, and those that take a runway number go through `choice`. A query with
 * no matching route returns an empty recipe, which the caller must test for.
 */
#include "routes/common/route_choices.h"

#include "aircraft/aircraft.h"
#include "engine/object.h"
#include "routes/common/route_recipes.h"
#include "state/game_manager.h"

#include <algorithm>

namespace zv {
namespace {

// The recipe keeps a reference to the row, not a copy, so the row must outlive it.
template <class Path, class Route>
RouteRecipe recipe(const Route& route) {
    return [&route](Object& aircraft) -> AircraftPath& { return aircraft.add<Path>(route); };
}

} // namespace

void placeMarkers(const Airfield& airfield) {
    Object& markers = createObject("Markers");
    for (const MarkerGroup& route : airfield.routes) {
        Object& group = markers.addChild(route.key);
        for (const Marker& marker : route.markers)
            group.addChild(marker.name, marker.position);
    }
}

// Read anew on each call, so a change of pattern affects the next question but not a recipe
// already handed out.
const Configuration& RouteChoices::configuration() const {
    return facts_.in(GameManager::trafficPattern);
}

// With a single runway any number will do, even 0. With two, 1 and 2 give the first and second
// entries, while 0 and 3 give null.
const RunwayChoice* RouteChoices::choice(int runway) const {
    const std::vector<RunwayChoice>& runways = configuration().runways;
    if (runways.size() == 1)
        return &runways.front();
    return runway >= 1 && runway <= std::ssize(runways) ? &runways[runway - 1] : nullptr;
}

int RouteChoices::spawnRowCount() const {
    return static_cast<int>(configuration().spawns.size());
}

// `at` throws for a row outside 0 to `spawnRowCount() - 1`.
SpawnRow RouteChoices::spawnRow(int row) const {
    const Spawn& spawn = configuration().spawns.at(row);
    const Object& marker = requireObject(spawn.route.path).child(spawn.marker);
    return {marker.transform().position(), spawn.heading, recipe<ArrivalPath>(spawn.route)};
}

RouteRecipe RouteChoices::arrivalRoute(const Aircraft& aircraft, int runway) const {
    const RunwayChoice* chosen = choice(runway);
    return chosen ? recipe<ArrivalPath>(chosen->arrivalFor(aircraft.fireFighter)) : nullptr;
}

RouteRecipe RouteChoices::departureRoute(const Aircraft& aircraft, bool toTheFire) const {
    const RunwayChoice* chosen = choice(aircraft.departureRunway);
    return chosen ? recipe<DeparturePath>(chosen->departureFor(aircraft.apron, toTheFire)) : nullptr;
}

// Takes the key of the arrival being flown, which need not be the key that holds the go-around's
// marker: at Kingston "Arr_30_S" yields a route whose path is "Arr_30_N".
RouteRecipe RouteChoices::goAroundRoute(std::string_view path) const {
    for (const ArrivalRoute* arrival : configuration().arrivals())
        if (arrival->path == path)
            return recipe<GoAroundPath>(arrival->goAround);
    return nullptr;
}

RouteRecipe RouteChoices::abortedTakeoffRoute(std::string_view path) const {
    for (const DepartureRoute* departure : configuration().departures())
        if (departure->path == path)
            return recipe<ArrivalPath>(departure->abortedTakeoff);
    return nullptr;
}

// A runway counts as reachable if the departure for the aircraft's apron has a row for its gate;
// the route to the fire is not considered.
RunwayButtons RouteChoices::departureButtons(const Aircraft& aircraft) const {
    RunwayButtons buttons = arrivalButtons(aircraft);
    std::vector<std::string_view> reachable;
    for (const RunwayChoice& runway : configuration().runways)
        if (runway.departureFor(aircraft.apron, false).gates.rowOf(aircraft.gate))
            reachable.push_back(runway.designator());
    // A gate that reaches only some of the runways is offered those on the middle buttons.
    if (reachable.size() < configuration().runways.size())
        std::ranges::copy(reachable, buttons.begin() + 1);
    return buttons;
}

// Fills one button per runway in configuration order, so positions agree with the numbers `choice`
// takes. The buttons must have room for all the runways.
RunwayButtons RouteChoices::arrivalButtons(const Aircraft& /*aircraft*/) const {
    RunwayButtons buttons;
    std::ranges::transform(configuration().runways, buttons.begin(), &RunwayChoice::designator);
    return buttons;
}

} // namespace zv
