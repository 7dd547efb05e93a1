/// The test flights that between them try every route of an airport in every way that it can be flown.
#pragma once

#include "routes/common/airport_facts.h"

#include <string>
#include <vector>

namespace zv::lab {

/// When, in a flight, the controller gives an instruction.
enum class Moment { inCircuit, onBase, onFinal, earlyInRoll, lateInRoll, afterTakeoff, goingAround };

struct Order {
    enum class Kind { changeRunway, extendApproach, goAround, abortTakeoff };

    Kind kind{};
    Moment moment{};
    int runway = 0; ///< The button, for a change of runway.
};

struct FlightPlan {
    TrafficPattern pattern{};
    std::string_view route; ///< The one that the flight is there to try.
    AircraftType type{};
    bool fireFighter = false;
    /// An arrival flies at this setting, and when `faster` expedites too. A departure that is `faster` takes
    /// off immediately, and one that is `slower` is cleared before it reaches the hold line.
    SpeedAdjustment speed = SpeedAdjustment::normal;

    const Spawn* spawn = nullptr; ///< Where it appears; without one it starts at `fromGate`.
    int fromGate = 0;
    int departureRunway = 0; ///< The button.
    bool fireBurns = false;
    int toGate = 0; ///< The only gate left free, if it lands.
    std::vector<Order> orders;

    /// "Path_KJ_Arr_30_S B747 gate 6 faster, from spawn_ld"
    std::string describe() const;
};

std::vector<FlightPlan> planFlights(Airport airport);

/// Every type that can turn up at the airport, water bombers included.
std::vector<AircraftType> typesAt(Airport airport);

} // namespace zv::lab
