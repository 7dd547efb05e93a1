/// Los Angeles: two pairs of parallel runways with the terminals between them, and early exits for the
/// commuter types. Departing westwards, gates 1 to 3 reach only the north pair and 7 to 9 only the south.
#include "routes/common/airport_facts.h"

namespace zv {
namespace {

using enum RoutePoint;

// The nine values run in gate order. Gates 4 to 6 lie along the runway direction of 83, while 1 to
// 3 and 7 to 9 stand at right angles to the runways: 83 + 90 is 173, and 263 + 90 is 353.
constexpr GateHeadings gateHeadings{173, 173, 173, 83, 83, 83, 353, 353, 353};

// A row groups gates that share a way in, and via holds the markers visited only for those gates.
// Arrivals on the north pair are offered gates 1 to 5 and those on the south pair 6 to 9. This
// table serves landings on 83, which roll out eastwards.
const GateTable northGatesFromEast{{.gates = {1, 2, 3}}, {.gates = {4, 5}, .via = {gateBank1}}};
const GateTable southGatesFromEast{{.gates = {6}, .via = {gateBank1}}, {.gates = {7, 8, 9}}};
// Coming from the other side, it is gates 1 to 3 that need the extra marker. Both 24L and 24R can
// share the table because neither uses turn3 in its own taxi-in.
const GateTable northGatesFromWest{{.gates = {1, 2, 3}, .via = {turn3}}, {.gates = {4, 5}}};
// Gates 4 to 6 appear in both westbound tables and so can reach either pair. The via markers come
// ahead of the route's taxiOut: gate 5 to 24L goes turn1, turn2, while gate 2 starts at turn2.
const GateTable toNorthPair{{.gates = {1, 2, 3}}, {.gates = {4, 5, 6}, .via = {turn1}}};
// Since via spends turn1 and turn2 here, the routes that use this table open their taxiOut with
// turn3; renumber both together.
const GateTable toSouthPair{{.gates = {4, 5, 6}, .via = {turn1, turn2}}, {.gates = {7, 8, 9}}};

// A go-around has its own name but reuses the path of the arrival it breaks off, so editing the
// markers of Arr_06L affects both. The order of the file follows the references: arrivals name
// go-arounds, departures name arrivals, and patterns name both.
const GoAroundRoute Path_LA_GoAround_06L{"Path_LA_GoAround_06L", "Arr_06L", "06L"};
const GoAroundRoute Path_LA_GoAround_06R{"Path_LA_GoAround_06R", "Arr_06R", "06R"};
const GoAroundRoute Path_LA_GoAround_07L{"Path_LA_GoAround_07L", "Arr_07L", "07L"};
const GoAroundRoute Path_LA_GoAround_07R{"Path_LA_GoAround_07R", "Arr_07R", "07R"};
const GoAroundRoute Path_LA_GoAround_24L{"Path_LA_GoAround_24L", "Arr_24L", "24L"};
const GoAroundRoute Path_LA_GoAround_24R{"Path_LA_GoAround_24R", "Arr_24R", "24R"};
const GoAroundRoute Path_LA_GoAround_25L{"Path_LA_GoAround_25L", "Arr_25L", "25L"};
const GoAroundRoute Path_LA_GoAround_25R{"Path_LA_GoAround_25R", "Arr_25R", "25R"};

// Landing on the outer runway means crossing 06R, so there is one hold pair for the one entry in
// runwayCrossings. earlyTaxiIn is a complete alternative to taxiIn, which is why it repeats the
// hold markers before its own turns. Designated initialisers must stay in the order in which the
// struct declares its fields.
const ArrivalRoute Path_LA_Arr_06L{
    .name = "Path_LA_Arr_06L",
    .path = "Arr_06L",
    .runwayAlignment = 83,
    .taxiIn = {makeAircraftATaxiShort, holdForOther, pastHoldForOther, turn1, turn2},
    .earlyTaxiIn = Points{makeAircraftATaxiShort, holdForOther, pastHoldForOther, turn1_early, turn2_early},
    .gates = northGatesFromEast,
    .gateHeadings = gateHeadings,
    .runwayUsing = "06L",
    .runwayCrossings = {"06R"},
    .goAround = Path_LA_GoAround_06L,
};

const ArrivalRoute Path_LA_Arr_06R{
    .name = "Path_LA_Arr_06R",
    .path = "Arr_06R",
    .runwayAlignment = 83,
    .taxiIn = {turn1},
    .earlyTaxiIn = Points{turn1_early, turn2_early},
    .gates = northGatesFromEast,
    .gateHeadings = gateHeadings,
    .runwayUsing = "06R",
    .goAround = Path_LA_GoAround_06R,
};

const ArrivalRoute Path_LA_Arr_07L{
    .name = "Path_LA_Arr_07L",
    .path = "Arr_07L",
    .runwayAlignment = 83,
    .taxiIn = {turn1},
    .earlyTaxiIn = Points{turn1_early, turn2_early},
    .gates = southGatesFromEast,
    .gateHeadings = gateHeadings,
    .runwayUsing = "07L",
    .goAround = Path_LA_GoAround_07L,
};

// The crossed runway goes by the end in use in the same pattern, 07L and not 25R.
const ArrivalRoute Path_LA_Arr_07R{
    .name = "Path_LA_Arr_07R",
    .path = "Arr_07R",
    .runwayAlignment = 83,
    .taxiIn = {makeAircraftATaxiShort, holdForOther, pastHoldForOther, turn1, turn2},
    .earlyTaxiIn = Points{makeAircraftATaxiShort, holdForOther, pastHoldForOther, turn1_early, turn2_early},
    .gates = southGatesFromEast,
    .gateHeadings = gateHeadings,
    .runwayUsing = "07R",
    .runwayCrossings = {"07L"},
    .goAround = Path_LA_GoAround_07R,
};

// With no shared taxiIn, the gate row alone gives the way in after a full roll-out: turn3 for
// gates 1 to 3, nothing for 4 and 5.
const ArrivalRoute Path_LA_Arr_24L{
    .name = "Path_LA_Arr_24L",
    .path = "Arr_24L",
    .runwayAlignment = 263,
    .earlyTaxiIn = Points{turn1_early, turn2_early},
    .gates = northGatesFromWest,
    .gateHeadings = gateHeadings,
    .runwayUsing = "24L",
    .goAround = Path_LA_GoAround_24L,
};

const ArrivalRoute Path_LA_Arr_24R{
    .name = "Path_LA_Arr_24R",
    .path = "Arr_24R",
    .runwayAlignment = 263,
    .taxiIn = {makeAircraftATaxiShort, holdForOther, pastHoldForOther},
    .earlyTaxiIn = Points{makeAircraftATaxiShort, holdForOther, pastHoldForOther, turn1_early, turn2_early},
    .gates = northGatesFromWest,
    .gateHeadings = gateHeadings,
    .runwayUsing = "24R",
    .runwayCrossings = {"24L"},
    .goAround = Path_LA_GoAround_24R,
};

// The rows are written out because their turn numbers carry on from this taxiIn: gate 6 takes
// turn1 then turn2. On 25R, which has no taxiIn, gate 6 takes turn1 instead, so the two cannot
// share a table.
const ArrivalRoute Path_LA_Arr_25L{
    .name = "Path_LA_Arr_25L",
    .path = "Arr_25L",
    .runwayAlignment = 263,
    .taxiIn = {makeAircraftATaxiShort, holdForOther, pastHoldForOther, turn1},
    .earlyTaxiIn = Points{makeAircraftATaxiShort, holdForOther, pastHoldForOther, turn1_early, turn2_early},
    .gates = {{.gates = {6}, .via = {turn2}}, {.gates = {7, 8, 9}, .via = {turn3}}},
    .gateHeadings = gateHeadings,
    .runwayUsing = "25L",
    .runwayCrossings = {"25R"},
    .goAround = Path_LA_GoAround_25L,
};

const ArrivalRoute Path_LA_Arr_25R{
    .name = "Path_LA_Arr_25R",
    .path = "Arr_25R",
    .runwayAlignment = 263,
    .earlyTaxiIn = Points{turn1_early, turn2_early},
    .gates = {{.gates = {6}, .via = {turn1}}, {.gates = {7, 8, 9}, .via = {turn3}}},
    .gateHeadings = gateHeadings,
    .runwayUsing = "25R",
    .goAround = Path_LA_GoAround_25R,
};

// An aborted takeoff is given the arrival on the same runway, which has the same alignment and a
// taxi-in back to the gates.
const DepartureRoute Path_LA_Dep_06L{
    .name = "Path_LA_Dep_06L",
    .path = "Dep_06L",
    .runwayAlignment = 83,
    .gates = {{.gates = {1, 2, 3, 4, 5, 6}, .via = {turn1}},
              {.gates = {7, 8, 9}, .via = {turn2, turn3, turn4}}},
    .taxiOut = {holdForOther, pastHoldForOther},
    .runwayUsing = "06L",
    .runwayCrossings = {"06R"},
    .abortedTakeoff = Path_LA_Arr_06L,
};

// Marker numbers are labels within one path, not the order of travel: gate 8 goes turn2, turn3,
// turn4 and only then the shared turn1.
const DepartureRoute Path_LA_Dep_06R{
    .name = "Path_LA_Dep_06R",
    .path = "Dep_06R",
    .runwayAlignment = 83,
    .gates = {{.gates = {1, 2, 3, 4, 5, 6}}, {.gates = {7, 8, 9}, .via = {turn2, turn3, turn4}}},
    .taxiOut = {turn1},
    .runwayUsing = "06R",
    .runwayCrossings = {},
    .abortedTakeoff = Path_LA_Arr_06R,
};

// Both rows end in turn2, the marker that 07R keeps in taxiOut instead.
const DepartureRoute Path_LA_Dep_07L{
    .name = "Path_LA_Dep_07L",
    .path = "Dep_07L",
    .runwayAlignment = 83,
    .gates = {{.gates = {1, 2, 3}, .via = {turn1, turn2}}, {.gates = {4, 5, 6, 7, 8, 9}, .via = {turn2}}},
    .runwayUsing = "07L",
    .runwayCrossings = {},
    .abortedTakeoff = Path_LA_Arr_07L,
};

const DepartureRoute Path_LA_Dep_07R{
    .name = "Path_LA_Dep_07R",
    .path = "Dep_07R",
    .runwayAlignment = 83,
    .gates = {{.gates = {1, 2, 3}, .via = {turn1}}, {.gates = {4, 5, 6, 7, 8, 9}}},
    .taxiOut = {turn2, holdForOther, pastHoldForOther},
    .runwayUsing = "07R",
    .runwayCrossings = {"07L"},
    .abortedTakeoff = Path_LA_Arr_07R,
};

const DepartureRoute Path_LA_Dep_24L{
    .name = "Path_LA_Dep_24L",
    .path = "Dep_24L",
    .runwayAlignment = 263,
    .gates = toNorthPair,
    .taxiOut = {turn2},
    .runwayUsing = "24L",
    .runwayCrossings = {},
    .abortedTakeoff = Path_LA_Arr_24L,
};

const DepartureRoute Path_LA_Dep_24R{
    .name = "Path_LA_Dep_24R",
    .path = "Dep_24R",
    .runwayAlignment = 263,
    .gates = toNorthPair,
    .taxiOut = {turn2, holdForOther, pastHoldForOther},
    .runwayUsing = "24R",
    .runwayCrossings = {"24L"},
    .abortedTakeoff = Path_LA_Arr_24R,
};

const DepartureRoute Path_LA_Dep_25L{
    .name = "Path_LA_Dep_25L",
    .path = "Dep_25L",
    .runwayAlignment = 263,
    .gates = toSouthPair,
    .taxiOut = {turn3, holdForOther, pastHoldForOther},
    .runwayUsing = "25L",
    .runwayCrossings = {"25R"},
    .abortedTakeoff = Path_LA_Arr_25L,
};

const DepartureRoute Path_LA_Dep_25R{
    .name = "Path_LA_Dep_25R",
    .path = "Dep_25R",
    .runwayAlignment = 263,
    .gates = toSouthPair,
    .taxiOut = {turn3},
    .runwayUsing = "25R",
    .runwayCrossings = {},
    .abortedTakeoff = Path_LA_Arr_25R,
};

// Only the outer runways, 25L and 24R, have spawns; 25R and 24L are listed under runways alone.
// Spawn headings relate to the landing direction of 263: 83 is the opposite way, and 353 and 173
// are at right angles.
const Configuration patternA{
    .spawns =
        {
            {Path_LA_Arr_25L, "spawn_ld", 83},
            {Path_LA_Arr_25L, "spawn_lb", 353},
            {Path_LA_Arr_24R, "spawn_rd", 83},
            {Path_LA_Arr_24R, "spawn_rb", 173},
        },
    .runways =
        {
            {Path_LA_Arr_25L, Path_LA_Dep_25L},
            {Path_LA_Arr_25R, Path_LA_Dep_25R},
            {Path_LA_Arr_24L, Path_LA_Dep_24L},
            {Path_LA_Arr_24R, Path_LA_Dep_24R},
        },
};

// Each heading is patternA's turned by 180, such as 353 to 173. The runways keep the same physical
// order, 07R being the other end of 25L.
const Configuration patternB{
    .spawns =
        {
            {Path_LA_Arr_06L, "spawn_ld", 263},
            {Path_LA_Arr_06L, "spawn_lb", 173},
            {Path_LA_Arr_07R, "spawn_rd", 263},
            {Path_LA_Arr_07R, "spawn_rb", 353},
        },
    .runways =
        {
            {Path_LA_Arr_07R, Path_LA_Dep_07R},
            {Path_LA_Arr_07L, Path_LA_Dep_07L},
            {Path_LA_Arr_06R, Path_LA_Dep_06R},
            {Path_LA_Arr_06L, Path_LA_Dep_06L},
        },
};

} // namespace

// The two patterns are told apart by position. A const at namespace scope is private to its file
// unless already declared extern, so other files can use this name only through such a
// declaration.
const AirportFacts losAngelesFacts{patternA, patternB};

} // namespace zv
