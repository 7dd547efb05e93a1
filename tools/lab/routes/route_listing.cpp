#include "lab/routes/route_listing.h"

#include "lab/fly/flight_stage.h"
#include "routes/airfield/airfield_file.h"
#include "routes/common/route_recipes.h"

#include <nlohmann/json.hpp>

namespace zv::lab {
namespace {

using Json = nlohmann::ordered_json;

AircraftType typeFor(const Airfield& airfield, std::string_view route) {
    return airfield.afloat         ? AircraftType::DHC6F
           : route.ends_with("_F") ? AircraftType::DC6
                                   : AircraftType::B737;
}

/// The circuit is left out, because it depends on where the aircraft is.
Json listOf(const AircraftPath& path) {
    Json names = Json::array();
    for (const Waypoint* point : path.waypointList)
        if (parseRoutePoint(point->name) > RoutePoint::finalRb)
            names.push_back(point->name);
    return names;
}

Json markersOf(const AircraftPath& path) {
    Json markers;
    for (const RoutePoint id : allRoutePoints)
        if (const Waypoint& point = path.point(id); path.built(id))
            markers[std::string(nameOf(id))] = {point.x, point.y, point.z};
    return markers;
}

template <class Path, class Route>
void describe(Json& entry, FlightStage& stage, const Airfield& airfield, const Route& route,
              const std::vector<int>& gates) {
    for (const int gate : gates) {
        Aircraft& aircraft = stage.place(typeFor(airfield, route.name), airfield.tower.at);
        aircraft.gate = gate;
        AircraftPath& path = aircraft.object().add<Path>(route);
        if constexpr (std::same_as<Path, ArrivalPath>)
            path.addGateWaypoints();
        entry["airport"] = nameOf(airfield.airport);
        entry["key"] = path.path;
        entry["alignment"] = std::round(path.runwayAlignment * 100.0) / 100; // 24.4, not its nearest float
        entry["runwayUsing"] = aircraft.runwayUsing;
        entry["runwayCrossings"] = {aircraft.runwayCrossing, aircraft.runwayCrossing2,
                                    aircraft.runwayCrossing3};
        entry["lists"][std::to_string(gate)] = listOf(path);
        entry["markers"] = markersOf(path);
    }
}

} // namespace

std::string listRoutes(Rig& rig) {
    Json routes = Json::object();
    for (const Airport airport : allAirports) {
        const Airfield& airfield = airfieldOf(airport);
        FlightStage stage(rig, airfield);
        for (const TrafficPattern pattern : allTrafficPatterns) {
            const Configuration& configuration = factsOf(airport).in(pattern);
            for (const ArrivalRoute* route : configuration.arrivals())
                describe<ArrivalPath>(routes[route->name], stage, airfield, *route, route->gates.served());
            for (const DepartureRoute* route : configuration.departures())
                describe<DeparturePath>(routes[route->name], stage, airfield, *route, route->gates.served());
            for (const GoAroundRoute* route : configuration.goArounds())
                describe<GoAroundPath>(routes[route->name], stage, airfield, *route, {0});
        }
    }
    return routes.dump();
}

} // namespace zv::lab
