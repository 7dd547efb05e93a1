/// Vancouver: two crossing water lanes, and four berths for floatplanes.
#include "routes/common/airport_facts.h"

namespace zv {
namespace {

using enum RoutePoint;

// These are not the headings of the berths, which all face 223: the airport file allows for that.
constexpr GateHeadings gateHeadings{73, 87, 166, 226};

// One row without via serves all the routes but Dep_09, whose berths need different ways out.
const GateTable dock{{.gates = {1, 2, 3, 4}}};

const GoAroundRoute Path_VH_GoAround_09{"Path_VH_GoAround_09", "Arr_09", "09"};
const GoAroundRoute Path_VH_GoAround_17{"Path_VH_GoAround_17", "Arr_17", "17"};
const GoAroundRoute Path_VH_GoAround_27{"Path_VH_GoAround_27", "Arr_27", "27"};
const GoAroundRoute Path_VH_GoAround_35{"Path_VH_GoAround_35", "Arr_35", "35"};

// All four arrivals here set secondLeadIn. Only the holds in taxiIn are matched by
// runwayCrossings, in this case the one for 17.
const ArrivalRoute Path_VH_Arr_09{
    .name = "Path_VH_Arr_09",
    .path = "Arr_09",
    .runwayAlignment = 90,
    .taxiIn = {makeAircraftATaxiShort, holdForOther, pastHoldForOther},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection5},
    .gates = dock,
    .gateHeadings = gateHeadings,
    .secondLeadIn = true,
    .runwayUsing = "09",
    .runwayCrossings = {"17"},
    .goAround = Path_VH_GoAround_09,
};

// The hold markers are event points here and not taxi steps, and accordingly no runway crossing is
// listed.
const ArrivalRoute Path_VH_Arr_17{
    .name = "Path_VH_Arr_17",
    .path = "Arr_17",
    .runwayAlignment = 170,
    .taxiIn = {turn1},
    .eventPoints = {holdForOther, pastHoldForOther},
    .gates = dock,
    .gateHeadings = gateHeadings,
    .secondLeadIn = true,
    .runwayUsing = "17",
    .goAround = Path_VH_GoAround_17,
};

const ArrivalRoute Path_VH_Arr_27{
    .name = "Path_VH_Arr_27",
    .path = "Arr_27",
    .runwayAlignment = 270,
    .taxiIn = {turn1},
    .eventPoints = {turn2},
    .gates = dock,
    .gateHeadings = gateHeadings,
    .secondLeadIn = true,
    .runwayUsing = "27",
    .goAround = Path_VH_GoAround_27,
};

// The approach to the dock holds for 27 first and reaches turn2 only after crossing it.
const ArrivalRoute Path_VH_Arr_35{
    .name = "Path_VH_Arr_35",
    .path = "Arr_35",
    .runwayAlignment = 350,
    .taxiIn = {makeAircraftATaxiShort, holdForOther, pastHoldForOther, turn2},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection6},
    .gates = dock,
    .gateHeadings = gateHeadings,
    .secondLeadIn = true,
    .runwayUsing = "35",
    .runwayCrossings = {"27"},
    .goAround = Path_VH_GoAround_35,
};

// Berths further along pass more apron markers before the shared turn1: berth 1 goes apronTurn1,
// apronTurn2, turn1; berth 3 skips the first; berth 4 goes directly to turn1. The airPoints repeat
// the via markers, so a renamed marker has to be changed in both places. As in Arr_17, the hold is
// an event point and has no crossing entry.
const DepartureRoute Path_VH_Dep_09{
    .name = "Path_VH_Dep_09",
    .path = "Dep_09",
    .runwayAlignment = 90,
    .gates =
        {
            {.gates = {1}, .via = {apronTurn1, apronTurn2}},
            {.gates = {2, 3}, .via = {apronTurn2}},
            {.gates = {4}},
        },
    .taxiOut = {turn1},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection1, holdForOther, pastHoldForOther, turn2},
    .airPoints = {apronTurn1, apronTurn2},
    .runwayUsing = "09",
    .abortedTakeoff = Path_VH_Arr_09,
};

// Of the three airPoints, apronTurn1 is also a taxi step and the other two are also event points,
// so the lists overlap and must be edited together.
const DepartureRoute Path_VH_Dep_17{
    .name = "Path_VH_Dep_17",
    .path = "Dep_17",
    .runwayAlignment = 170,
    .gates = dock,
    .taxiOut = {apronTurn1, holdForOther, pastHoldForOther, turn1},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection2, apronTurn2, apronTurn3, turn2},
    .airPoints = {apronTurn1, apronTurn2, apronTurn3},
    .runwayUsing = "17",
    .runwayCrossings = {"09"},
    .abortedTakeoff = Path_VH_Arr_17,
};

// The taxi steps match Dep_17, but the runway crossed is 35, the end in use in this pattern.
const DepartureRoute Path_VH_Dep_27{
    .name = "Path_VH_Dep_27",
    .path = "Dep_27",
    .runwayAlignment = 270,
    .gates = dock,
    .taxiOut = {apronTurn1, holdForOther, pastHoldForOther, turn1},
    .eventPoints = {apronTurn2, apronTurn3, turn2},
    .airPoints = {apronTurn1, apronTurn2, apronTurn3},
    .runwayUsing = "27",
    .runwayCrossings = {"35"},
    .abortedTakeoff = Path_VH_Arr_27,
};

const DepartureRoute Path_VH_Dep_35{
    .name = "Path_VH_Dep_35",
    .path = "Dep_35",
    .runwayAlignment = 350,
    .gates = dock,
    .taxiOut = {turn1},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection4},
    .runwayUsing = "35",
    .abortedTakeoff = Path_VH_Arr_35,
};

// Two arrivals use the name spawn_rb with different headings, so a spawn is identified by its
// arrival and name together. For 35, the heading 350 + 90 wraps to 80.
const Configuration patternA{
    .spawns =
        {
            {Path_VH_Arr_27, "spawn_rd", 90},
            {Path_VH_Arr_27, "spawn_rb", 170},
            {Path_VH_Arr_35, "spawn_lb", 80},
            {Path_VH_Arr_35, "spawn_rb", 260},
        },
    .runways =
        {
            {Path_VH_Arr_27, Path_VH_Dep_27},
            {Path_VH_Arr_35, Path_VH_Dep_35},
        },
};

// Here spawn_lb is the shared name. North is written as 360, not 0, for 09: it is 90 less than the
// landing direction of 90.
const Configuration patternB{
    .spawns =
        {
            {Path_VH_Arr_09, "spawn_rb", 360},
            {Path_VH_Arr_09, "spawn_lb", 180},
            {Path_VH_Arr_17, "spawn_lb", 260},
            {Path_VH_Arr_17, "spawn_ld", 350},
        },
    .runways =
        {
            {Path_VH_Arr_09, Path_VH_Dep_09},
            {Path_VH_Arr_17, Path_VH_Dep_17},
        },
};

} // namespace

// Swapping the arguments would exchange the two wind directions, 27 and 35 for 09 and 17.
const AirportFacts vancouverFacts{patternA, patternB};

} // namespace zv
