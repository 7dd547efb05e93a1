/// A small airport for tests. Runway 09 runs east from its threshold at (1000, 1000); the gates face south,
/// in a row from east to west, below it. Only runway button 1 has routes.
#pragma once

#include "aircraft/aircraft_path.h"
#include "aircraft/airport_routes.h"

#include <vector>

namespace zv {

struct Leg {
    RoutePoint point;
    Vec3 position;
};

/// A route that builds exactly these points and flies them in this order.
RouteRecipe routeThrough(std::vector<Leg> legs);

class ToyRoutes : public AirportRoutes {
public:
    static constexpr float runwayHeading = 90;
    static constexpr float gateHeading = 180;
    static Vec3 stand(int gate);

    int spawnRowCount() const override { return 2; }
    /// Row 0 joins the left-hand circuit and row 1 the right-hand one.
    SpawnRow spawnRow(int row) const override;
    RouteRecipe arrivalRoute(const Aircraft& aircraft, int runway) const override;
    /// Its key is "Dep_09", or "Dep_09_F" to the fire.
    RouteRecipe departureRoute(const Aircraft& aircraft, bool toTheFire) const override;
    RouteRecipe goAroundRoute(std::string_view path) const override;
    RouteRecipe abortedTakeoffRoute(std::string_view path) const override;
    RunwayButtons departureButtons(const Aircraft&) const override { return {"09"}; }
    RunwayButtons arrivalButtons(const Aircraft&) const override { return {"09", "18L"}; }
};

} // namespace zv
