#include "routes/airfield/marker_check.h"

#include "routes/common/airport_facts.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace zv {
namespace {

struct Needs {
    std::set<std::string_view> markers;
    float runwayAlignment = 0;
};

std::map<std::string_view, Needs> needsOf(const AirportFacts& facts) {
    std::map<std::string_view, Needs> needs;
    for (const TrafficPattern pattern : allTrafficPatterns) {
        const Configuration& configuration = facts.in(pattern);
        for (const Spawn& spawn : configuration.spawns)
            needs[spawn.route.path].markers.insert(spawn.marker);
        for (const ArrivalRoute* route : configuration.arrivals()) {
            needs[route->path].runwayAlignment = route->runwayAlignment;
            for (const RoutePoint point : route->markers())
                needs[route->path].markers.insert(nameOf(point));
            needs[route->goAround.path].markers.insert(nameOf(RoutePoint::goAroundEndOfPath));
        }
        for (const DepartureRoute* route : configuration.departures()) {
            needs[route->path].runwayAlignment = route->runwayAlignment;
            for (const RoutePoint point : route->markers())
                needs[route->keyOf(point)].markers.insert(nameOf(point));
        }
    }
    return needs;
}

void checkGroup(const JsonValue& route, const MarkerGroup& group, const Needs& needs) {
    for (const std::string_view name : needs.markers)
        if (!group.find(name))
            route.fail(fmt::format("the marker \"{}\" is missing", name));

    const auto checkBuilt = [&needs](const JsonValue& value, const std::string& name) {
        if (!needs.markers.contains(name))
            value.fail(fmt::format("no route builds \"{}\" from this group", name));
    };
    for (const char* field : {"markers", "crossings"})
        for (const JsonValue& marker : route.membersOf(field))
            checkBuilt(marker, marker.key());
    for (const JsonValue& name : route.itemsOf("unused"))
        checkBuilt(name, name.text());
}

} // namespace

void matchMarkersToRoutes(const JsonValue& routes, Airfield& airfield) {
    constexpr float alignmentTolerance = 0.1f;
    const std::map<std::string_view, Needs> needs = needsOf(factsOf(airfield.airport));
    for (const JsonValue& route : routes.members())
        if (!needs.contains(route.key()))
            route.fail("the airport has no such route");

    for (const auto& [key, need] : needs) {
        const JsonValue route = routes[key];
        const MarkerGroup& group = *airfield.route(key);
        checkGroup(route, group, need);
        const float heading = airfield.runwayEnd(group.runway)->frame.heading;
        if (std::abs(turnBetween(heading, need.runwayAlignment)) > alignmentTolerance)
            route["runway"].fail(
                fmt::format("lies on {}, but the route on {}", heading, need.runwayAlignment));
    }

    for (MarkerGroup& group : airfield.routes)
        std::erase_if(group.markers, [&](const Marker& marker) {
            return !needs.at(group.key).markers.contains(marker.name);
        });
}

} // namespace zv
