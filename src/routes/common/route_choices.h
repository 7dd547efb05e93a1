/// Puts an airport's routes into a scene: its markers as objects, and its facts as the `AirportRoutes` that
/// aircraft ask.
#pragma once

#include "aircraft/airport_routes.h"
#include "routes/airfield/airfield.h"
#include "routes/common/airport_facts.h"

namespace zv {

/// Adds an object for every marker, to be found by a path such as "Arr_30_N/threshold".
void placeMarkers(const Airfield& airfield);

class RouteChoices final : public AirportRoutes {
public:
    explicit RouteChoices(const AirportFacts& facts) : facts_(facts) {}

    int spawnRowCount() const override;
    SpawnRow spawnRow(int row) const override;
    RouteRecipe arrivalRoute(const Aircraft& aircraft, int runway) const override;
    RouteRecipe departureRoute(const Aircraft& aircraft, bool toTheFire) const override;
    RouteRecipe goAroundRoute(std::string_view path) const override;
    RouteRecipe abortedTakeoffRoute(std::string_view path) const override;
    RunwayButtons departureButtons(const Aircraft& aircraft) const override;
    RunwayButtons arrivalButtons(const Aircraft& aircraft) const override;

private:
    const Configuration& configuration() const;
    /// Null if there is no such button.
    const RunwayChoice* choice(int runway) const;

    const AirportFacts& facts_;
};

} // namespace zv
