/// LaGuardia: two crossing runways, and a west and an east pier, each with routes of its own.
#include "routes/common/airport_facts.h"

namespace zv {
namespace {

using enum RoutePoint;

// Gate 1 comes first. Gate 5 appears in no table below, so its 0 is a filler that keeps gates 6 to
// 9 in their places.
constexpr GateHeadings gateHeadings{73, 87, 166, 226, 0, 136, 203, 288, 280};

// For an arrival, `via` is flown between the parking queue and the gate's lead-in: gate 6 gives
// `apronTurn1`, `gateAlign6`, `gateStop6`, and gate 7 goes straight to `gateAlign7`.
const GateTable eastPierFromEast{{.gates = {6}, .via = {apronTurn1}}, {.gates = {7, 8, 9}}};
// Gate 1 passes its B point first and then `gateAlign1`, an order that `secondLeadIn` would
// reverse.
const GateTable westPierFromEast{{.gates = {1}, .via = {gateAlign1B}}, {.gates = {2, 3, 4}}};
const GateTable westPierFromWest{{.gates = {1, 2, 3}}, {.gates = {4}, .via = {gateAlign4B}}};
// Same rows as `eastPierFromEast`, but used by departures, where `via` follows the pushback: gate
// 6 gives `pushbackStop6`, `apronTurn1`.
const GateTable eastPierToEast{{.gates = {6}, .via = {apronTurn1}}, {.gates = {7, 8, 9}}};

// The third value replaces the default "99C", so here a go-around keeps its runway's name on the
// aircraft. The second is the arrival group holding the marker, an east one for 04 and 13 and a
// west one for 22 and 31.
const GoAroundRoute Path_LG_GoAround_04{"Path_LG_GoAround_04", "Arr_04_E", "04"};
const GoAroundRoute Path_LG_GoAround_13{"Path_LG_GoAround_13", "Arr_13_E", "13"};
const GoAroundRoute Path_LG_GoAround_22{"Path_LG_GoAround_22", "Arr_22_W", "22"};
const GoAroundRoute Path_LG_GoAround_31{"Path_LG_GoAround_31", "Arr_31_W", "31"};

// The hold points stand in the middle of the taxi-in because runway 13 has to be crossed before
// the last three turns; the crossing name tells the aircraft which runway that is.
const ArrivalRoute Path_LG_Arr_04E{
    .name = "Path_LG_Arr_04E",
    .path = "Arr_04_E",
    .runwayAlignment = 32,
    .taxiIn = {makeAircraftATaxiShort, turn1, holdForOther, pastHoldForOther, turn2, turn3, turn4},
    .gates = eastPierFromEast,
    .gateHeadings = gateHeadings,
    .runwayUsing = "04",
    .runwayCrossings = {"13"},
    .goAround = Path_LG_GoAround_04,
};

const ArrivalRoute Path_LG_Arr_04W{
    .name = "Path_LG_Arr_04W",
    .path = "Arr_04_W",
    .runwayAlignment = 32,
    .taxiIn = {makeAircraftATaxiShort, turn1, holdForOther, pastHoldForOther},
    .gates = westPierFromEast,
    .gateHeadings = gateHeadings,
    .runwayUsing = "04",
    .runwayCrossings = {"13"},
    .goAround = Path_LG_GoAround_04,
};

// No crossing is named, so the default is stored, overwriting whatever the aircraft's first
// crossing field held.
const ArrivalRoute Path_LG_Arr_13E{
    .name = "Path_LG_Arr_13E",
    .path = "Arr_13_E",
    .runwayAlignment = 122,
    .taxiIn = {turn1},
    .gates = eastPierFromEast,
    .gateHeadings = gateHeadings,
    .runwayUsing = "13",
    .goAround = Path_LG_GoAround_13,
};

const ArrivalRoute Path_LG_Arr_13W{
    .name = "Path_LG_Arr_13W",
    .path = "Arr_13_W",
    .runwayAlignment = 122,
    .taxiIn = {turn1, turn2},
    .gates = westPierFromEast,
    .gateHeadings = gateHeadings,
    .runwayUsing = "13",
    .goAround = Path_LG_GoAround_13,
};

// `apronTurn2` comes after the queue and just for the far gates: gate 8 flies `apronTurn3`,
// `apronTurn1`, `parkingQueue`, `apronTurn2`, `gateAlign8`, `gateStop8`.
const ArrivalRoute Path_LG_Arr_22E{
    .name = "Path_LG_Arr_22E",
    .path = "Arr_22_E",
    .runwayAlignment = 212,
    .taxiIn = {apronTurn3, apronTurn1},
    .gates = {{.gates = {6, 7}}, {.gates = {8, 9}, .via = {apronTurn2}}},
    .gateHeadings = gateHeadings,
    .runwayUsing = "22",
    .goAround = Path_LG_GoAround_22,
};

// With no `taxiIn`, `exit` is followed directly by `parkingQueue`.
const ArrivalRoute Path_LG_Arr_22W{
    .name = "Path_LG_Arr_22W",
    .path = "Arr_22_W",
    .runwayAlignment = 212,
    .gates = westPierFromWest,
    .gateHeadings = gateHeadings,
    .runwayUsing = "22",
    .goAround = Path_LG_GoAround_22,
};

const ArrivalRoute Path_LG_Arr_31E{
    .name = "Path_LG_Arr_31E",
    .path = "Arr_31_E",
    .runwayAlignment = 302,
    .taxiIn = {makeAircraftATaxiShort, turn1, holdForOther, pastHoldForOther},
    .gates = {{.gates = {6, 7}}, {.gates = {8, 9}, .via = {apronTurn1}}},
    .gateHeadings = gateHeadings,
    .runwayUsing = "31",
    .runwayCrossings = {"22"},
    .goAround = Path_LG_GoAround_31,
};

const ArrivalRoute Path_LG_Arr_31W{
    .name = "Path_LG_Arr_31W",
    .path = "Arr_31_W",
    .runwayAlignment = 302,
    .taxiIn = {makeAircraftATaxiShort, turn1, holdForOther, pastHoldForOther},
    .gates = westPierFromWest,
    .gateHeadings = gateHeadings,
    .runwayUsing = "31",
    .runwayCrossings = {"04"},
    .goAround = Path_LG_GoAround_31,
};

// Order within `via` is the order flown: gate 9 gives `pushbackStop9`, `apronTurn3`, `apronTurn1`,
// and then `apronTurn2` and `turn1` from the shared taxi-out. Without `airPoints`, these turns lie
// at the aircraft's elevation.
const DepartureRoute Path_LG_Dep_04E{
    .name = "Path_LG_Dep_04E",
    .path = "Dep_04_E",
    .runwayAlignment = 32,
    .gates =
        {
            {.gates = {6, 7}},
            {.gates = {8}, .via = {apronTurn1}},
            {.gates = {9}, .via = {apronTurn3, apronTurn1}},
        },
    .taxiOut = {apronTurn2, turn1},
    .runwayUsing = "04",
    .abortedTakeoff = Path_LG_Arr_04E,
};

// An aborted take-off from the west pier continues on the east arrival, so the aircraft's apron
// changes and it is then given points for gates 6 to 9 only.
const DepartureRoute Path_LG_Dep_04W{
    .name = "Path_LG_Dep_04W",
    .path = "Dep_04_W",
    .runwayAlignment = 32,
    .gates = {{.gates = {1, 2, 3}}, {.gates = {4}, .via = {gateAlign4B}}},
    .taxiOut = {turn1},
    .runwayUsing = "04",
    .abortedTakeoff = Path_LG_Arr_04E,
};

// `airPoints` changes heights and not order, so it must name each apron turn that is to keep its
// marker's height, whether the turn comes from `via` or from `taxiOut`.
const DepartureRoute Path_LG_Dep_13E{
    .name = "Path_LG_Dep_13E",
    .path = "Dep_13_E",
    .runwayAlignment = 122,
    .gates = {{.gates = {6, 7}}, {.gates = {8, 9}, .via = {apronTurn1}}},
    .taxiOut = {apronTurn2, apronTurn3, turn1, holdForOther, pastHoldForOther, turn2},
    .airPoints = {apronTurn1, apronTurn2, apronTurn3},
    .runwayUsing = "13",
    .runwayCrossings = {"04"},
    .abortedTakeoff = Path_LG_Arr_13W,
};

// Gates join the way out at different places: gate 1 passes `apronTurn1` and `apronTurn2`, gate 3
// its own B point and then `apronTurn3`, gate 4 just `apronTurn3`. The B point is listed in
// `airPoints` too, since it is not in the range of points that keep their height by themselves.
const DepartureRoute Path_LG_Dep_13W{
    .name = "Path_LG_Dep_13W",
    .path = "Dep_13_W",
    .runwayAlignment = 122,
    .gates =
        {
            {.gates = {1, 2}, .via = {apronTurn1, apronTurn2}},
            {.gates = {3}, .via = {gateAlign3B, apronTurn3}},
            {.gates = {4}, .via = {apronTurn3}},
        },
    .taxiOut = {turn1, holdForOther, pastHoldForOther, turn2},
    .airPoints = {apronTurn1, apronTurn2, apronTurn3, gateAlign3B},
    .runwayUsing = "13",
    .runwayCrossings = {"04"},
    .abortedTakeoff = Path_LG_Arr_13W,
};

// `holdForOther` in the taxi-out makes the clearance phase `taxiShort`, and "13" is the runway to
// be crossed.
const DepartureRoute Path_LG_Dep_22E{
    .name = "Path_LG_Dep_22E",
    .path = "Dep_22_E",
    .runwayAlignment = 212,
    .gates = eastPierToEast,
    .taxiOut = {turn1, turn2, turn3, holdForOther, pastHoldForOther, turn4},
    .airPoints = {apronTurn1},
    .runwayUsing = "22",
    .runwayCrossings = {"13"},
    .abortedTakeoff = Path_LG_Arr_22E,
};

const DepartureRoute Path_LG_Dep_22W{
    .name = "Path_LG_Dep_22W",
    .path = "Dep_22_W",
    .runwayAlignment = 212,
    .gates = {{.gates = {1, 2}, .via = {apronTurn1}}, {.gates = {3, 4}, .via = {apronTurn2}}},
    .taxiOut = {turn1, holdForOther, pastHoldForOther, turn2},
    .airPoints = {apronTurn1, apronTurn2},
    .runwayUsing = "22",
    .runwayCrossings = {"13"},
    .abortedTakeoff = Path_LG_Arr_22E,
};

// No hold point in the taxi-out, so clearance gives `taxiOut` directly.
const DepartureRoute Path_LG_Dep_31E{
    .name = "Path_LG_Dep_31E",
    .path = "Dep_31_E",
    .runwayAlignment = 302,
    .gates = eastPierToEast,
    .taxiOut = {turn1, turn2},
    .airPoints = {apronTurn1},
    .runwayUsing = "31",
    .abortedTakeoff = Path_LG_Arr_31W,
};

// Gates 3 and 4 join one turn later than gates 1 and 2, so they leave out `apronTurn1`.
const DepartureRoute Path_LG_Dep_31W{
    .name = "Path_LG_Dep_31W",
    .path = "Dep_31_W",
    .runwayAlignment = 302,
    .gates = {{.gates = {1, 2}, .via = {apronTurn1, apronTurn2, apronTurn3}},
              {.gates = {3, 4}, .via = {apronTurn2, apronTurn3}}},
    .taxiOut = {turn1, turn2},
    .airPoints = {apronTurn1, apronTurn2, apronTurn3},
    .runwayUsing = "31",
    .abortedTakeoff = Path_LG_Arr_31W,
};

// Button 1 is runway 22 and button 2 is 31; with two runways, any other number gives no route.
// Buttons lead to the west arrivals, while an aircraft on apron 2 departs by the east routes.
// `arrivals` collects ten pointers here and reduces them to four routes, and `goArounds` reduces
// those to two.
const Configuration patternA{
    .spawns =
        {
            {Path_LG_Arr_22E, "spawn_rb", 130},
            {Path_LG_Arr_22W, "spawn_lb", 310},
            {Path_LG_Arr_31E, "spawn_rb", 220},
            {Path_LG_Arr_31W, "spawn_ld", 130},
        },
    .runways =
        {
            {.arrival = Path_LG_Arr_22W,
             .departure = Path_LG_Dep_22W,
             .secondApronDeparture = &Path_LG_Dep_22E},
            {.arrival = Path_LG_Arr_31W,
             .departure = Path_LG_Dep_31W,
             .secondApronDeparture = &Path_LG_Dep_31E},
        },
};

// Button 1 is runway 04 and button 2 is 13. Changing the order of `runways` changes both the
// labels and the routes behind them, since each is taken from the position in this list.
const Configuration patternB{
    .spawns =
        {
            {Path_LG_Arr_04E, "spawn_lb", 130},
            {Path_LG_Arr_04W, "spawn_rb", 310},
            {Path_LG_Arr_13E, "spawn_lb", 220},
            {Path_LG_Arr_13W, "spawn_ld", 310},
        },
    .runways =
        {
            {.arrival = Path_LG_Arr_04W,
             .departure = Path_LG_Dep_04W,
             .secondApronDeparture = &Path_LG_Dep_04E},
            {.arrival = Path_LG_Arr_13W,
             .departure = Path_LG_Dep_13W,
             .secondApronDeparture = &Path_LG_Dep_13E},
        },
};

} // namespace

// `patternA` and `patternB` are local to this source file, so other airports can use the same
// names; this constant is the way to reach them from outside.
const AirportFacts laGuardiaFacts{patternA, patternB};

} // namespace zv
