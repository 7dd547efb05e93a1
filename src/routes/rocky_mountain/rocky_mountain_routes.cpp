/// Rocky Mountain: two parallel runways, a third across both, and one apron.
#include "routes/common/airport_facts.h"

namespace zv {
namespace {

using enum RoutePoint;

// The gates face along runway 03, whose alignment is also 35. Names such as gateHeadings and
// patternA can recur for each airport because the unnamed namespace keeps them private to the
// file.
constexpr GateHeadings gateHeadings{35, 35, 35, 35};

// A single row without via means that the four gates share the whole taxi route, in and out.
const GateTable apron{{.gates = {1, 2, 3, 4}}};

const GoAroundRoute Path_RM_GoAround_03{"Path_RM_GoAround_03", "Arr_03", "03"};
const GoAroundRoute Path_RM_GoAround_12L{"Path_RM_GoAround_12L", "Arr_12L", "12L"};
const GoAroundRoute Path_RM_GoAround_12R{"Path_RM_GoAround_12R", "Arr_12R", "12R"};
const GoAroundRoute Path_RM_GoAround_21{"Path_RM_GoAround_21", "Arr_21", "21"};
const GoAroundRoute Path_RM_GoAround_30L{"Path_RM_GoAround_30L", "Arr_30L", "30L"};
const GoAroundRoute Path_RM_GoAround_30R{"Path_RM_GoAround_30R", "Arr_30R", "30R"};

// Alignments here are 5 more than the runway number suggests: 03 is 35, 12 is 125, 21 is 215 and
// 30 is 305.
const ArrivalRoute Path_RM_Arr_03{
    .name = "Path_RM_Arr_03",
    .path = "Arr_03",
    .runwayAlignment = 35,
    .taxiIn = {turn1, turn2},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "03",
    .goAround = Path_RM_GoAround_03,
};

const ArrivalRoute Path_RM_Arr_12L{
    .name = "Path_RM_Arr_12L",
    .path = "Arr_12L",
    .runwayAlignment = 125,
    .taxiIn = {turn1},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "12L",
    .goAround = Path_RM_GoAround_12L,
};

// This runway lies on the far side of 12L from the apron, so the arrival must hold and cross,
// which Arr_12L need not do.
const ArrivalRoute Path_RM_Arr_12R{
    .name = "Path_RM_Arr_12R",
    .path = "Arr_12R",
    .runwayAlignment = 125,
    .taxiIn = {makeAircraftATaxiShort, holdForOther, pastHoldForOther},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "12R",
    .runwayCrossings = {"12L"},
    .goAround = Path_RM_GoAround_12R,
};

// With two crossings the hold markers are numbered, and runwayCrossings follows the same order:
// the first hold is for 12R, the second for 12L. Swapping the names would pair each hold with the
// wrong runway.
const ArrivalRoute Path_RM_Arr_21{
    .name = "Path_RM_Arr_21",
    .path = "Arr_21",
    .runwayAlignment = 215,
    .taxiIn = {makeAircraftATaxiShort, turn1, holdForOther1, pastHoldForOther1, holdForOther2,
               pastHoldForOther2},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "21",
    .runwayCrossings = {"12R", "12L"},
    .goAround = Path_RM_GoAround_21,
};

// The list is in order of travel, so three turns are made before the hold; from 30R there is only
// one.
const ArrivalRoute Path_RM_Arr_30L{
    .name = "Path_RM_Arr_30L",
    .path = "Arr_30L",
    .runwayAlignment = 305,
    .taxiIn = {makeAircraftATaxiShort, turn1, turn2, turn3, holdForOther, pastHoldForOther},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "30L",
    .runwayCrossings = {"21"},
    .goAround = Path_RM_GoAround_30L,
};

const ArrivalRoute Path_RM_Arr_30R{
    .name = "Path_RM_Arr_30R",
    .path = "Arr_30R",
    .runwayAlignment = 305,
    .taxiIn = {makeAircraftATaxiShort, turn1, holdForOther, pastHoldForOther},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "30R",
    .runwayCrossings = {"21"},
    .goAround = Path_RM_GoAround_30R,
};

// This is the way of Arr_21 in reverse, so the nearer runway comes first: 30R, the other end of
// 12L, and then 30L. makeAircraftATaxiShort sits between the crossings, after the first is passed
// and before the second hold.
const DepartureRoute Path_RM_Dep_03{
    .name = "Path_RM_Dep_03",
    .path = "Dep_03",
    .runwayAlignment = 35,
    .gates = apron,
    .taxiOut = {turn1, holdForOther1, pastHoldForOther1, makeAircraftATaxiShort, holdForOther2,
                pastHoldForOther2, turn2},
    .runwayUsing = "03",
    .runwayCrossings = {"30R", "30L"},
    .abortedTakeoff = Path_RM_Arr_03,
};

// The event points are listed apart from taxiOut and are not steps of the taxi.
const DepartureRoute Path_RM_Dep_12L{
    .name = "Path_RM_Dep_12L",
    .path = "Dep_12L",
    .runwayAlignment = 125,
    .gates = apron,
    .taxiOut = {turn1, holdForOther, pastHoldForOther, turn2},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection2},
    .runwayUsing = "12L",
    .runwayCrossings = {"21"},
    .abortedTakeoff = Path_RM_Arr_12L,
};

// The crossing of 21 comes after turn1, as for 12L, but three more turns are needed to reach the
// further runway.
const DepartureRoute Path_RM_Dep_12R{
    .name = "Path_RM_Dep_12R",
    .path = "Dep_12R",
    .runwayAlignment = 125,
    .gates = apron,
    .taxiOut = {turn1, holdForOther, pastHoldForOther, turn2, turn3, turn4},
    .runwayUsing = "12R",
    .runwayCrossings = {"21"},
    .abortedTakeoff = Path_RM_Arr_12R,
};

const DepartureRoute Path_RM_Dep_21{
    .name = "Path_RM_Dep_21",
    .path = "Dep_21",
    .runwayAlignment = 215,
    .gates = apron,
    .taxiOut = {turn1, turn2},
    .runwayUsing = "21",
    .runwayCrossings = {},
    .abortedTakeoff = Path_RM_Arr_21,
};

// The way out crosses 30R, the nearer of the parallel runways; Dep_30R itself needs only turn1.
const DepartureRoute Path_RM_Dep_30L{
    .name = "Path_RM_Dep_30L",
    .path = "Dep_30L",
    .runwayAlignment = 305,
    .gates = apron,
    .taxiOut = {turn1, holdForOther, pastHoldForOther},
    .runwayUsing = "30L",
    .runwayCrossings = {"30R"},
    .abortedTakeoff = Path_RM_Arr_30L,
};

const DepartureRoute Path_RM_Dep_30R{
    .name = "Path_RM_Dep_30R",
    .path = "Dep_30R",
    .runwayAlignment = 305,
    .gates = apron,
    .taxiOut = {turn1},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection1},
    .runwayUsing = "30R",
    .abortedTakeoff = Path_RM_Arr_30R,
};

// Spawn headings come from the round runway numbers, without the extra 5 of runwayAlignment: 210 -
// 180 is 30 for 21, 120 + 90 is 210 for 12L, and 120 - 90 is 30 for 12R.
const Configuration patternA{
    .spawns =
        {
            {Path_RM_Arr_21, "spawn_ld", 30},
            {Path_RM_Arr_12L, "spawn_lb", 210},
            {Path_RM_Arr_12R, "spawn_rb", 30},
        },
    .runways =
        {
            {Path_RM_Arr_21, Path_RM_Dep_21},
            {Path_RM_Arr_12L, Path_RM_Dep_12L},
            {Path_RM_Arr_12R, Path_RM_Dep_12R},
        },
};

// Past a full turn the heading wraps: for 30L, 300 + 90 is 390, written as 30. The parallel
// runways are listed left before right in both patterns, so the second entry is 12L in one and
// 30L, the other end of 12R, in the other. An index therefore does not stand for the same strip in
// both.
const Configuration patternB{
    .spawns =
        {
            {Path_RM_Arr_03, "spawn_ld", 210},
            {Path_RM_Arr_30L, "spawn_lb", 30},
            {Path_RM_Arr_30R, "spawn_rb", 210},
        },
    .runways =
        {
            {Path_RM_Arr_03, Path_RM_Dep_03},
            {Path_RM_Arr_30L, Path_RM_Dep_30L},
            {Path_RM_Arr_30R, Path_RM_Dep_30R},
        },
};

} // namespace

// Order matters here, as nothing but position marks which pattern is which.
const AirportFacts rockyMountainFacts{patternA, patternB};

} // namespace zv
