/// Boston: five runways, and one pier with an apron on each side. Traffic passes every gate between its own
/// and the tip of the pier. The cones lie about each runway's number, not about its alignment.
#include "routes/common/airport_facts.h"

namespace zv {
namespace {

using enum RoutePoint;

// In gate order from gate 1: the first five belong to the north apron, the last four to the south.
constexpr GateHeadings gateHeadings{208, 208, 208, 208, 224, 15, 30, 30, 30};

// Traffic comes in at gate 5 and gate 1 lies deepest, so each row lists the gates it passes in the
// order in which it meets them. An arrival for gate 3 passes 5, then 4. A new gate in between
// would have to go into the row of each gate beyond it.
const GateTable northApron{
    {.gates = {1}, .via = {gateAlign5, gateAlign4, gateAlign3, gateAlign2}},
    {.gates = {2}, .via = {gateAlign5, gateAlign4, gateAlign3}},
    {.gates = {3}, .via = {gateAlign5, gateAlign4}},
    {.gates = {4}, .via = {gateAlign5}},
    {.gates = {5}},
};
// The other way round from the north apron: gate 6 comes first and gate 9 lies deepest.
const GateTable southApron{
    {.gates = {6}},
    {.gates = {7}, .via = {gateAlign6}},
    {.gates = {8}, .via = {gateAlign6, gateAlign7}},
    {.gates = {9}, .via = {gateAlign6, gateAlign7, gateAlign8}},
};
// The way out runs opposite to the way in: gate 8 passes the stops of 7 and 6, then leaves by
// apronTurn3 and apronTurn4. Gates 1 to 5 leave by apronTurn1 and apronTurn2 instead. One table
// holds both aprons because every departure here serves all nine gates, whereas each arrival
// serves a single apron.
const GateTable pushbacks{
    {.gates = {1},
     .via = {pushbackStop2, pushbackStop3, pushbackStop4, pushbackStop5, apronTurn1, apronTurn2}},
    {.gates = {2}, .via = {pushbackStop3, pushbackStop4, pushbackStop5, apronTurn1, apronTurn2}},
    {.gates = {3}, .via = {pushbackStop4, pushbackStop5, apronTurn1, apronTurn2}},
    {.gates = {4}, .via = {pushbackStop5, apronTurn1, apronTurn2}},
    {.gates = {5}, .via = {apronTurn1, apronTurn2}},
    {.gates = {6}, .via = {apronTurn3, apronTurn4}},
    {.gates = {7}, .via = {pushbackStop6, apronTurn3, apronTurn4}},
    {.gates = {8}, .via = {pushbackStop7, pushbackStop6, apronTurn3, apronTurn4}},
    {.gates = {9}, .via = {pushbackStop8, pushbackStop7, pushbackStop6, apronTurn3, apronTurn4}},
};

/// Off the aprons, both ways; they keep their markers' heights.
const Points apronTurns{apronTurn1, apronTurn2, apronTurn3, apronTurn4};

// The second string is the path key of the arrival that is broken off and must match its .path.
// Go-arounds stand first because the arrivals name them; departures in turn name arrivals, and the
// patterns name both, so the blocks have to keep this order.
const GoAroundRoute Path_BO_GoAround_04L{"Path_BO_GoAround_04L", "Arr_04L"};
const GoAroundRoute Path_BO_GoAround_04R{"Path_BO_GoAround_04R", "Arr_04R"};
const GoAroundRoute Path_BO_GoAround_09{"Path_BO_GoAround_09", "Arr_09"};
const GoAroundRoute Path_BO_GoAround_27{"Path_BO_GoAround_27", "Arr_27"};
const GoAroundRoute Path_BO_GoAround_32{"Path_BO_GoAround_32", "Arr_32"};
const GoAroundRoute Path_BO_GoAround_33L{"Path_BO_GoAround_33L", "Arr_33L"};

// The cone is centred on 40, from the number 04, though the runway lies at 24.4. At the other
// runways here the two also differ, by 14.5 to 16 degrees.
const ArrivalRoute Path_BO_Arr_04L{
    .name = "Path_BO_Arr_04L",
    .path = "Arr_04L",
    .runwayAlignment = 24.4f,
    .cone = coneAbout(40),
    .taxiIn = {turn1, turn2},
    .gates = northApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "04L",
    .runwayCrossings = {"---", "---"},
    .goAround = Path_BO_GoAround_04L,
};

// Bound for the south apron, it has to get across 04L: the hold and the point past it sit between
// turn2 and turn3, and 04L is the first crossing named.
const ArrivalRoute Path_BO_Arr_04R{
    .name = "Path_BO_Arr_04R",
    .path = "Arr_04R",
    .runwayAlignment = 24.4f,
    .cone = coneAbout(40),
    .taxiIn = {makeAircraftATaxiShort, turn1, turn2, holdForOther, pastHoldForOther, turn3, turn4},
    .gates = southApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "04R",
    .runwayCrossings = {"04L", "---", "---"},
    .goAround = Path_BO_GoAround_04R,
};

// Meets two hold lines on the way in, with a second short-taxi point between them, and crosses
// both 04R and 04L. The holds are numbered 2 and 3, so the points must keep those numbers to match
// the markers.
const ArrivalRoute Path_BO_Arr_09{
    .name = "Path_BO_Arr_09",
    .path = "Arr_09",
    .runwayAlignment = 74,
    .cone = coneAbout(90),
    .taxiIn = {makeAircraftATaxiShort, turn1, turn2, holdForOther2, pastHoldForOther2,
               makeAircraftATaxiShort2, holdForOther3, pastHoldForOther3, turn3},
    .gates = northApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "09",
    .runwayCrossings = {"04R", "04R", "04L"},
    .goAround = Path_BO_GoAround_09,
};

// The same strip as 09 from the other end: 74 + 180 = 254.
const ArrivalRoute Path_BO_Arr_27{
    .name = "Path_BO_Arr_27",
    .path = "Arr_27",
    .runwayAlignment = 254,
    .cone = coneAbout(270),
    .taxiIn = {turn1, turn2},
    .gates = northApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "27",
    .runwayCrossings = {"99C", "99C"},
    .goAround = Path_BO_GoAround_27,
};

// The only arrival of its pattern that goes to the south apron; 33L and 27 serve the north one.
const ArrivalRoute Path_BO_Arr_32{
    .name = "Path_BO_Arr_32",
    .path = "Arr_32",
    .runwayAlignment = 304.4f,
    .cone = coneAbout(320),
    .taxiIn = {turn1, turn2},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection1},
    .gates = southApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "32",
    .runwayCrossings = {"99C", "99C"},
    .goAround = Path_BO_GoAround_32,
};

const ArrivalRoute Path_BO_Arr_33L{
    .name = "Path_BO_Arr_33L",
    .path = "Arr_33L",
    .runwayAlignment = 315.5f,
    .cone = coneAbout(330),
    .taxiIn = {turn1, turn2},
    .gates = northApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "33L",
    .runwayCrossings = {"99C", "99C"},
    .goAround = Path_BO_GoAround_33L,
};

// The holds for other traffic are event points here, apart from the taxi path itself, and no
// runway of this airport is named as a crossing. The same goes for 04R, 09 and 32. An aborted
// take-off hands over to the arrival of the same runway, as in each departure below.
const DepartureRoute Path_BO_Dep_04L{
    .name = "Path_BO_Dep_04L",
    .path = "Dep_04L",
    .runwayAlignment = 24.4f,
    .gates = pushbacks,
    .taxiOut = {turn1, turn2, turn3},
    .eventPoints = {holdForOther1, pastHoldForOther1, holdForOther2, pastHoldForOther2,
                    makeAircraftATaxiShort},
    .airPoints = apronTurns,
    .runwayUsing = "04L",
    .runwayCrossings = {"99C", "99C"},
    .abortedTakeoff = Path_BO_Arr_04L,
};

const DepartureRoute Path_BO_Dep_04R{
    .name = "Path_BO_Dep_04R",
    .path = "Dep_04R",
    .runwayAlignment = 24.4f,
    .gates = pushbacks,
    .taxiOut = {turn1, turn2, turn3, turn4},
    .eventPoints = {holdForOther1, pastHoldForOther1, holdForOther2, pastHoldForOther2,
                    makeAircraftATaxiShort},
    .airPoints = apronTurns,
    .runwayUsing = "04R",
    .runwayCrossings = {"99C", "99C"},
    .abortedTakeoff = Path_BO_Arr_04R,
};

const DepartureRoute Path_BO_Dep_09{
    .name = "Path_BO_Dep_09",
    .path = "Dep_09",
    .runwayAlignment = 74,
    .gates = pushbacks,
    .taxiOut = {turn1, turn2, turn3},
    .eventPoints = {holdForOther1, pastHoldForOther1, holdForOther2, pastHoldForOther2,
                    makeAircraftATaxiShort},
    .airPoints = apronTurns,
    .runwayUsing = "09",
    .runwayCrossings = {"99C", "99C"},
    .abortedTakeoff = Path_BO_Arr_09,
};

// Here the hold is part of the taxi path, between turn3 and turn4, because the way out crosses
// 33L, which is in use in the same pattern.
const DepartureRoute Path_BO_Dep_27{
    .name = "Path_BO_Dep_27",
    .path = "Dep_27",
    .runwayAlignment = 254,
    .gates = pushbacks,
    .taxiOut = {turn1, turn2, turn3, holdForOther, pastHoldForOther, turn4},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection3},
    .airPoints = apronTurns,
    .runwayUsing = "27",
    .runwayCrossings = {"33L", "---", "---"},
    .abortedTakeoff = Path_BO_Arr_27,
};

// Has three pairs of hold points among its events, where the departures from 04L, 04R and 09 have
// two.
const DepartureRoute Path_BO_Dep_32{
    .name = "Path_BO_Dep_32",
    .path = "Dep_32",
    .runwayAlignment = 304.4f,
    .gates = pushbacks,
    .taxiOut = {turn1, turn2, turn3, turn4},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection1, holdForOther1, pastHoldForOther1,
                    holdForOther2, pastHoldForOther2, holdForOther3, pastHoldForOther3,
                    makeAircraftATaxiShort},
    .airPoints = apronTurns,
    .runwayUsing = "32",
    .runwayCrossings = {"99C", "99C"},
    .abortedTakeoff = Path_BO_Arr_32,
};

// The counterpart of 27: it crosses that runway, holding between turn4 and turn5. The path uses
// the hold numbered 3, not the plain one that 27 has.
const DepartureRoute Path_BO_Dep_33L{
    .name = "Path_BO_Dep_33L",
    .path = "Dep_33L",
    .runwayAlignment = 315.5f,
    .gates = pushbacks,
    .taxiOut = {turn1, turn2, turn3, turn4, holdForOther3, pastHoldForOther3, turn5},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection3},
    .airPoints = apronTurns,
    .runwayUsing = "33L",
    .runwayCrossings = {"27", "---", "---"},
    .abortedTakeoff = Path_BO_Arr_33L,
};

// Each runway pairs an arrival with the departure from the same runway, and every arrival that
// spawns has its entry there. The number goes with the pair of route and spawn point, not with the
// point alone: spawn_rb has 240 for 33L and 180 for 27.
const Configuration patternA{
    .spawns =
        {
            {Path_BO_Arr_32, "spawn_ld", 140},
            {Path_BO_Arr_32, "spawn_lb", 50},
            {Path_BO_Arr_33L, "spawn_rb", 240},
            {Path_BO_Arr_27, "spawn_rd", 90},
            {Path_BO_Arr_27, "spawn_rb", 180},
        },
    .runways =
        {
            {Path_BO_Arr_32, Path_BO_Dep_32},
            {Path_BO_Arr_33L, Path_BO_Dep_33L},
            {Path_BO_Arr_27, Path_BO_Dep_27},
        },
};

// Shares no route with pattern A. That matters to leadTurns, which goes through the patterns one
// after the other: a route listed in both would have its turn markers shifted twice.
const Configuration patternB{
    .spawns =
        {
            {Path_BO_Arr_04L, "spawn_ld", 220},
            {Path_BO_Arr_04L, "spawn_lb", 130},
            {Path_BO_Arr_09, "spawn_rb", 360},
            {Path_BO_Arr_04R, "spawn_rd", 220},
            {Path_BO_Arr_04R, "spawn_rb", 310},
        },
    .runways =
        {
            {Path_BO_Arr_04L, Path_BO_Dep_04L},
            {Path_BO_Arr_04R, Path_BO_Dep_04R},
            {Path_BO_Arr_09, Path_BO_Dep_09},
        },
};

} // namespace

// All else here is in the unnamed namespace, so other source files reach these routes through this
// object.
const AirportFacts bostonFacts{patternA, patternB};

} // namespace zv
