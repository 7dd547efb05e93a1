/// The shape of an airport's own facts: where arrivals appear, which route each runway button gives, and
/// what follows a go-around or an aborted take-off. All answers are for `GameManager::trafficPattern`.
/// The running shift's airport is `AirportScript::routes`.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <array>
#include <functional>
#include <string_view>

namespace zv {

class Aircraft;
class AircraftPath;

/// Adds one route's component to an aircraft's object and returns it, built. Empty where there is no route.
using RouteRecipe = std::function<AircraftPath&(Object& aircraft)>;

struct SpawnRow {
    Vec3 position;
    float heading;
    RouteRecipe route;
};

/// The designators ("25L") on runway buttons A to D; an empty one leaves that button's caption as it was.
using RunwayButtons = std::array<std::string_view, 4>;

class AirportRoutes : public Component {
public:
    virtual int spawnRowCount() const = 0;

    /// `row` counts from 0.
    virtual SpawnRow spawnRow(int row) const = 0;

    /// `runway` is a runway button's number, counting from 1.
    virtual RouteRecipe arrivalRoute(const Aircraft& aircraft, int runway) const = 0;

    /// For the aircraft's `apron` and `departureRunway`. `toTheFire`: a fire fighter, while the forest burns.
    virtual RouteRecipe departureRoute(const Aircraft& aircraft, bool toTheFire) const = 0;

    /// `path` is the key of the route being left: "Arr_30_S", "Dep_12_N".
    virtual RouteRecipe goAroundRoute(std::string_view path) const = 0;
    virtual RouteRecipe abortedTakeoffRoute(std::string_view path) const = 0;

    virtual RunwayButtons departureButtons(const Aircraft& aircraft) const = 0;
    virtual RunwayButtons arrivalButtons(const Aircraft& aircraft) const = 0;
};

} // namespace zv
