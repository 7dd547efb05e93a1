/// Kingston: one runway, 12-30, with an apron on either side.
#include "routes/common/airport_facts.h"

namespace zv {
namespace {

using enum RoutePoint;

// Indexed by gate number less one. Gate 5 is in no table here, so its 0 goes unused, and gates
// after 7 are filled with 0.
constexpr GateHeadings gateHeadings{22.5f, 22.5f, 22.5f, 22.5f, 0, 202.5f, 202.5f};

// Routes copy these tables while they are being initialised, so the tables must stay above them.
const GateTable northApron{{.gates = {1, 2, 3, 4}}};
const GateTable southApron{{.gates = {6, 7}}};

// Both arrivals for a runway share one go-around, whose marker is sought under the north arrival's
// key even when the aircraft came by the south one.
const GoAroundRoute Path_KJ_GoAround_12{"Path_KJ_GoAround_12", "Arr_12_N"};
const GoAroundRoute Path_KJ_GoAround_30{"Path_KJ_GoAround_30", "Arr_30_N"};

const ArrivalRoute Path_KJ_Arr_12_N{
    .name = "Path_KJ_Arr_12_N",
    .path = "Arr_12_N",
    .runwayAlignment = 112.5f,
    .taxiIn = {turn1},
    .gates = northApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "12",
    .goAround = Path_KJ_GoAround_12,
};

const ArrivalRoute Path_KJ_Arr_12_S{
    .name = "Path_KJ_Arr_12_S",
    .path = "Arr_12_S",
    .runwayAlignment = 112.5f,
    .taxiIn = {turn1},
    .gates = southApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "12",
    .goAround = Path_KJ_GoAround_12,
};

// The hold points are built but not steered to, as this route reaches the north apron without
// crossing the runway.
const ArrivalRoute Path_KJ_Arr_30_N{
    .name = "Path_KJ_Arr_30_N",
    .path = "Arr_30_N",
    .runwayAlignment = 292.5f,
    .taxiIn = {turn1, turn2},
    .eventPoints = {holdForOther, pastHoldForOther},
    .gates = northApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "30",
    .goAround = Path_KJ_GoAround_30,
};

// The south apron lies across the runway just landed on, so the hold points are part of the taxi
// and the crossing is "30" itself.
const ArrivalRoute Path_KJ_Arr_30_S{
    .name = "Path_KJ_Arr_30_S",
    .path = "Arr_30_S",
    .runwayAlignment = 292.5f,
    .taxiIn = {makeAircraftATaxiShort, turn1, turn2, turn3, holdForOther, pastHoldForOther},
    .gates = southApron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "30",
    .runwayCrossings = {"30"},
    .goAround = Path_KJ_GoAround_30,
};

const DepartureRoute Path_KJ_Dep_12_N{
    .name = "Path_KJ_Dep_12_N",
    .path = "Dep_12_N",
    .runwayAlignment = 112.5f,
    .gates = northApron,
    .taxiOut = {turn1, turn2, turn3},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection3},
    .runwayUsing = "12",
    .abortedTakeoff = Path_KJ_Arr_12_N,
};

// Crossing the runway puts `holdForOther` in `taxiOut`, which makes the clearance phase
// `taxiShort`. An aborted take-off continues on the north arrival, which also moves the aircraft
// to that route's apron.
const DepartureRoute Path_KJ_Dep_12_S{
    .name = "Path_KJ_Dep_12_S",
    .path = "Dep_12_S",
    .runwayAlignment = 112.5f,
    .gates = southApron,
    .taxiOut = {apronTurn1, holdForOther, pastHoldForOther, turn1, turn2, turn3},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection3},
    .runwayUsing = "12",
    .runwayCrossings = {"12"},
    .abortedTakeoff = Path_KJ_Arr_12_N,
};

// Stops 6 to 9 are built as event points although this route does not serve those gates;
// `gatePoints` still returns nothing for them.
const DepartureRoute Path_KJ_Dep_30_N{
    .name = "Path_KJ_Dep_30_N",
    .path = "Dep_30_N",
    .runwayAlignment = 292.5f,
    .gates = {{.gates = {1, 2}, .via = {apronTurn1}}, {.gates = {3, 4}}},
    .taxiOut = {turn1, turn2},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection1, holdForOther, pastHoldForOther,
                    pushbackStop6, pushbackStop7, pushbackStop8, pushbackStop9},
    .runwayUsing = "30",
    .abortedTakeoff = Path_KJ_Arr_30_N,
};

const DepartureRoute Path_KJ_Dep_30_S{
    .name = "Path_KJ_Dep_30_S",
    .path = "Dep_30_S",
    .runwayAlignment = 292.5f,
    .gates = southApron,
    .taxiOut = {apronTurn1},
    .runwayUsing = "30",
    .abortedTakeoff = Path_KJ_Arr_30_N,
};

// Rows are equally likely, so repeats act as weights: four of the six spawns are for the north
// apron. The one button gives the north arrival, so `Path_KJ_Arr_30_S` is reached through its
// spawn rows alone.
const Configuration patternA{
    .spawns =
        {
            {Path_KJ_Arr_30_N, "spawn_lb", 5},
            {Path_KJ_Arr_30_N, "spawn_ld", 120},
            {Path_KJ_Arr_30_N, "spawn_rb", 185},
            {Path_KJ_Arr_30_N, "spawn_rd", 120},
            {Path_KJ_Arr_30_S, "spawn_ld", 120},
            {Path_KJ_Arr_30_S, "spawn_rd", 120},
        },
    .runways =
        {
            {.arrival = Path_KJ_Arr_30_N,
             .departure = Path_KJ_Dep_30_N,
             .secondApronDeparture = &Path_KJ_Dep_30_S},
        },
};

// The mirror of the other pattern: each spawn heading is turned by 180 degrees, such as 5 to 185
// and 120 to 300.
const Configuration patternB{
    .spawns =
        {
            {Path_KJ_Arr_12_N, "spawn_lb", 185},
            {Path_KJ_Arr_12_N, "spawn_ld", 300},
            {Path_KJ_Arr_12_N, "spawn_rb", 5},
            {Path_KJ_Arr_12_N, "spawn_rd", 300},
            {Path_KJ_Arr_12_S, "spawn_ld", 300},
            {Path_KJ_Arr_12_S, "spawn_rd", 300},
        },
    .runways =
        {
            {.arrival = Path_KJ_Arr_12_N,
             .departure = Path_KJ_Dep_12_N,
             .secondApronDeparture = &Path_KJ_Dep_12_S},
        },
};

} // namespace

// The facts hold references, so both configurations need static lifetime. The `extern` declaration
// in the header gives this constant external linkage; without it, `factsOf` could not link to it.
const AirportFacts kingstonFacts{patternA, patternB};

} // namespace zv
