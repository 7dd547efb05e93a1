/// Castlegar: one runway, which the player knows as 15-33 and the route keys as 16-34. The `_F` routes are
/// the water bombers'; once the fire is out they leave their tanker base by the airliners' departures.
#include "routes/common/airport_facts.h"

namespace zv {
namespace {

using enum RoutePoint;

// In gate order. No table here serves gate 5; its 0 keeps the headings of gates 6 to 8 in their
// places.
constexpr GateHeadings gateHeadings{270, 270, 270, 270, 0, 90, 90, 90};

// No row needs points on the way, as no gate here is reached past another.
const GateTable terminal{{.gates = {1, 2, 3, 4}}};
const GateTable tankerBase{{.gates = {6, 7, 8}}};

// The tanker stands' stops, which the airliners' departures borrow from the water bombers' groups.
const Points tankerStops{pushbackStop6, pushbackStop7, pushbackStop8};

// Keyed to the arrival's path, so the water bombers' arrivals need go-arounds of their own.
const GoAroundRoute Path_CG_GoAround_16{"Path_CG_GoAround_16", "Arr_16"};
const GoAroundRoute Path_CG_GoAround_16_F{"Path_CG_GoAround_16_F", "Arr_16_F"};
const GoAroundRoute Path_CG_GoAround_34{"Path_CG_GoAround_34", "Arr_34"};
const GoAroundRoute Path_CG_GoAround_34_F{"Path_CG_GoAround_34_F", "Arr_34_F"};

const ArrivalRoute Path_CG_Arr_16{
    .name = "Path_CG_Arr_16",
    .path = "Arr_16",
    .runwayAlignment = 180,
    .taxiIn = {turn1},
    .gates = terminal,
    .gateHeadings = gateHeadings,
    .runwayUsing = "15",
    .goAround = Path_CG_GoAround_16,
};

// Neither pattern spawns it or lists it under a runway; it serves as the aborted take-off of
// Path_CG_Dep_16_F. The same holds for its counterpart on 34.
const ArrivalRoute Path_CG_Arr_16_F{
    .name = "Path_CG_Arr_16_F",
    .path = "Arr_16_F",
    .runwayAlignment = 180,
    .taxiIn = {turn1, turn2, turn3},
    .gates = tankerBase,
    .gateHeadings = gateHeadings,
    .runwayUsing = "15",
    .goAround = Path_CG_GoAround_16_F,
};

const ArrivalRoute Path_CG_Arr_34{
    .name = "Path_CG_Arr_34",
    .path = "Arr_34",
    .runwayAlignment = 360,
    .taxiIn = {turn1},
    .gates = terminal,
    .gateHeadings = gateHeadings,
    .runwayUsing = "33",
    .goAround = Path_CG_GoAround_34,
};

const ArrivalRoute Path_CG_Arr_34_F{
    .name = "Path_CG_Arr_34_F",
    .path = "Arr_34_F",
    .runwayAlignment = 360,
    .taxiIn = {turn1, turn2, turn3},
    .gates = tankerBase,
    .gateHeadings = gateHeadings,
    .runwayUsing = "33",
    .goAround = Path_CG_GoAround_34_F,
};

// Serves the terminal and the tanker base alike. The stops of gates 6 to 8 come from Dep_16_F, so
// that group must keep them; where a route's own group lacks such a marker, leadTurns works from
// the stand's lane corner instead.
const DepartureRoute Path_CG_Dep_16{
    .name = "Path_CG_Dep_16",
    .path = "Dep_16",
    .runwayAlignment = 180,
    .gates = {{.gates = {1, 2, 3, 4, 6, 7, 8}}},
    .taxiOut = {turn1, turn2},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection1},
    .borrowed = {"Dep_16_F", tankerStops},
    .runwayUsing = "15",
    .abortedTakeoff = Path_CG_Arr_16,
};

// Leaves from the tanker base only and has five turns of its own, against two for the airliners.
const DepartureRoute Path_CG_Dep_16_F{
    .name = "Path_CG_Dep_16_F",
    .path = "Dep_16_F",
    .runwayAlignment = 180,
    .gates = tankerBase,
    .taxiOut = {turn1, turn2, turn3, turn4, turn5},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection1},
    .fireFighting = true,
    .runwayUsing = "15",
    .abortedTakeoff = Path_CG_Arr_16_F,
};

// turn1 belongs to the terminal's row and not to taxiOut, since only that side passes it: gate 2
// goes by turn1 and turn2, gate 7 straight to turn2. Moving it into taxiOut would send the tankers
// round by the terminal's turn.
const DepartureRoute Path_CG_Dep_34{
    .name = "Path_CG_Dep_34",
    .path = "Dep_34",
    .runwayAlignment = 360,
    .gates = {{.gates = {1, 2, 3, 4}, .via = {turn1}}, {.gates = {6, 7, 8}}},
    .taxiOut = {turn2},
    .borrowed = {"Dep_34_F", tankerStops},
    .runwayUsing = "33",
    .abortedTakeoff = Path_CG_Arr_34,
};

const DepartureRoute Path_CG_Dep_34_F{
    .name = "Path_CG_Dep_34_F",
    .path = "Dep_34_F",
    .runwayAlignment = 360,
    .gates = tankerBase,
    .taxiOut = {turn1, turn2},
    .fireFighting = true,
    .runwayUsing = "33",
    .abortedTakeoff = Path_CG_Arr_34_F,
};

// All three spawn points feed the one arrival. The fire departure is given by address, so it has
// to be an object that lasts, as the constants above do.
const Configuration patternA{
    .spawns =
        {
            {Path_CG_Arr_34, "spawn_lb", 90},
            {Path_CG_Arr_34, "spawn_ld", 180},
            {Path_CG_Arr_34, "spawn_rb", 270},
        },
    .runways =
        {
            {.arrival = Path_CG_Arr_34, .departure = Path_CG_Dep_34, .fireDeparture = &Path_CG_Dep_34_F},
        },
};

// The same runway from the other end, again with no route in common with pattern A, so leadTurns
// shifts each route's markers once.
const Configuration patternB{
    .spawns =
        {
            {Path_CG_Arr_16, "spawn_lb", 270},
            {Path_CG_Arr_16, "spawn_rb", 90},
            {Path_CG_Arr_16, "spawn_rd", 360},
        },
    .runways =
        {
            {.arrival = Path_CG_Arr_16, .departure = Path_CG_Dep_16, .fireDeparture = &Path_CG_Dep_16_F},
        },
};

} // namespace

const AirportFacts castlegarFacts{patternA, patternB};

} // namespace zv
