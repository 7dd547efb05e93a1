/*
 * Supplies the fixed figures of the current airport and the runway pair that a gate is tied to.
 * Both functions read GameManager on each call, so they follow a change of airport.
 */
#include "shift/airport_rules.h"

#include "state/game_manager.h"

namespace zv {

const AirportRules& airportRules() {
    // clang-format off
    static const AirportRules table[] = {
        /* KingstonJamaica */ {1, {113, 293},  90, 325, {5, 8, 9}, {1, 2, 3, 4}},
        /* TorontoIsland   */ {3, {293, 113}, 110,  80, {5, 8, 9}, {1, 2, 3, 4}},
        /* RavodEdivider   */ {3, {345, 165},  90, 325, {5, 8, 9}, {1, 2, 3, 4}},
        /* LaGuardia       */ {2, { 85, 265},  90, 325, {5},       {1, 2, 3, 4}},
        /* Vancouver       */ {2, { 90, 270},  90, 325, {5, 8, 9}, {1, 2, 3, 4}},
        /* Castlegar       */ {1, {180, 360}, 310, 310, {5, 9},    {1, 2, 3, 4}},
        /* LosAngeles      */ {4, {270,  90},  90, 325, {},        {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        /* Boston          */ {3, { 45, 205},  90, 325, {},        {1, 2, 4, 6, 7, 9}},
    };
    // clang-format on
    static_assert(std::size(table) == allAirports.size());
    // The rows must follow the order of indexOf. The assertion above compares just the counts, so
    // two swapped rows would still compile.
    return table[indexOf(GameManager::airport)];
}

int ownRunwayPair(int gate) {
    if (GameManager::airport != Airport::LosAngeles ||
        GameManager::trafficPattern != TrafficPattern::PatternA)
        return 0;
    // Gates 1 to 3 give 3, gates from 7 up give 1, and 4 to 6 give 0.
    if (gate >= 1 && gate <= 3)
        return 3;
    return gate >= 7 ? 1 : 0;
}

} // namespace zv
