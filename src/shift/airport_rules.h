/// The figures in which one airport's shift differs from another's.
#pragma once

#include "state/enums.h"

#include <array>
#include <vector>

namespace zv {

struct AirportRules {
    /// Also the number of runway buttons on a panel.
    int numArrivalRunways;
    /// The direction in which the wind socks start, by traffic pattern.
    std::array<float, 2> wind;
    /// The yaw in which the tower view and the threshold view first look.
    float towerYaw;
    float thresholdYaw;
    /// Gates that no arrival is given.
    std::vector<int> closedGates;
    /// Gates at which a departure waits when the shift starts.
    std::vector<int> parkedGates;
};

/// Of `GameManager::airport`.
const AirportRules& airportRules();

/// At Los Angeles, landing west, the gates on either side of the terminal depart only from that side's pair
/// of runways, which buttons B and C then stand for. The number of that pair's first runway, or else 0.
int ownRunwayPair(int gate);

} // namespace zv
