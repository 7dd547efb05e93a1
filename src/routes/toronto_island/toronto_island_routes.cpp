/// Toronto Island: three runways that all cross, and one apron north of them.
#include "routes/common/airport_facts.h"

namespace zv {
namespace {

using enum RoutePoint;

// Gate 1 is turned 15 degrees from the other three, since 350 + 15 wraps past 360 to 5.
constexpr GateHeadings gateHeadings{5, 350, 350, 350};

// No gate has markers of its own, so a route's taxi list is the same whichever gate is used.
const GateTable apron{{.gates = {1, 2, 3, 4}}};

// Only a name and the arrival's path are given here, so the third value, the runway in the other
// airports' tables, is left to its default.
const GoAroundRoute Path_TO_GoAround_06{"Path_TO_GoAround_06", "Arr_06"};
const GoAroundRoute Path_TO_GoAround_08{"Path_TO_GoAround_08", "Arr_08"};
const GoAroundRoute Path_TO_GoAround_15{"Path_TO_GoAround_15", "Arr_15"};
const GoAroundRoute Path_TO_GoAround_24{"Path_TO_GoAround_24", "Arr_24"};
const GoAroundRoute Path_TO_GoAround_26{"Path_TO_GoAround_26", "Arr_26"};
const GoAroundRoute Path_TO_GoAround_33{"Path_TO_GoAround_33", "Arr_33"};

// The roll-out ends on the apron's side of the crossings, so one turn is enough and no hold is
// needed.
const ArrivalRoute Path_TO_Arr_06{
    .name = "Path_TO_Arr_06",
    .path = "Arr_06",
    .runwayAlignment = 60,
    .taxiIn = {turn1},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "06",
    .goAround = Path_TO_GoAround_06,
};

const ArrivalRoute Path_TO_Arr_08{
    .name = "Path_TO_Arr_08",
    .path = "Arr_08",
    .runwayAlignment = 80,
    .taxiIn = {turn1},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "08",
    .goAround = Path_TO_GoAround_08,
};

// The hold for 06 falls between turn1 and turn2, so the turns either side of it must keep their
// places if markers are added.
const ArrivalRoute Path_TO_Arr_15{
    .name = "Path_TO_Arr_15",
    .path = "Arr_15",
    .runwayAlignment = 150,
    .taxiIn = {makeAircraftATaxiShort, turn1, holdForOther, pastHoldForOther, turn2, turn3},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "15",
    .runwayCrossings = {"06"},
    .goAround = Path_TO_GoAround_15,
};

// The first hold belongs to 08 and the second to 15, in the order of runwayCrossings. turn1 lies
// between them and is reached only after 08 has been crossed.
const ArrivalRoute Path_TO_Arr_24{
    .name = "Path_TO_Arr_24",
    .path = "Arr_24",
    .runwayAlignment = 240,
    .taxiIn = {makeAircraftATaxiShort, holdForOther1, pastHoldForOther1, turn1, holdForOther2,
               pastHoldForOther2, turn2, turn3},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "24",
    .runwayCrossings = {"08", "15"},
    .goAround = Path_TO_GoAround_24,
};

// The cone is set around the alignment of 260. The inner limits are 60 either side, 200 and 320;
// the outer ones are 100 below, 160, and 99 above, 359, which keeps the range from wrapping past
// 360. If the alignment changes, these four numbers have to be worked out again.
const ArrivalRoute Path_TO_Arr_26{
    .name = "Path_TO_Arr_26",
    .path = "Arr_26",
    .runwayAlignment = 260,
    .cone = Cone{.inner = {200, 320}, .outer = {160, 359}},
    .taxiIn = {makeAircraftATaxiShort, turn1, holdForOther, pastHoldForOther, turn2, turn3},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "26",
    .runwayCrossings = {"15"},
    .goAround = Path_TO_GoAround_26,
};

// Landing this way ends where takeoffs on 15 begin, and neither route crosses another runway.
const ArrivalRoute Path_TO_Arr_33{
    .name = "Path_TO_Arr_33",
    .path = "Arr_33",
    .runwayAlignment = 330,
    .taxiIn = {turn1, turn2},
    .gates = apron,
    .gateHeadings = gateHeadings,
    .runwayUsing = "33",
    .goAround = Path_TO_GoAround_33,
};

// This reverses Arr_24, so 15 is crossed before 08. makeAircraftATaxiShort follows the first
// crossing and comes before turn4 and the second hold.
const DepartureRoute Path_TO_Dep_06{
    .name = "Path_TO_Dep_06",
    .path = "Dep_06",
    .runwayAlignment = 60,
    .gates = apron,
    .taxiOut = {turn1, turn2, turn3, holdForOther1, pastHoldForOther1, makeAircraftATaxiShort, turn4,
                holdForOther2, pastHoldForOther2},
    .runwayUsing = "06",
    .runwayCrossings = {"15", "08"},
    .abortedTakeoff = Path_TO_Arr_06,
};

// The start is the same as for Dep_06, three turns and then the hold for 15, but a single crossing
// is enough, so the hold markers carry no number.
const DepartureRoute Path_TO_Dep_08{
    .name = "Path_TO_Dep_08",
    .path = "Dep_08",
    .runwayAlignment = 80,
    .gates = apron,
    .taxiOut = {turn1, turn2, turn3, holdForOther, pastHoldForOther, turn4},
    .runwayUsing = "08",
    .runwayCrossings = {"15"},
    .abortedTakeoff = Path_TO_Arr_08,
};

const DepartureRoute Path_TO_Dep_15{
    .name = "Path_TO_Dep_15",
    .path = "Dep_15",
    .runwayAlignment = 150,
    .gates = apron,
    .taxiOut = {turn1, turn2, turn3},
    .runwayUsing = "15",
    .abortedTakeoff = Path_TO_Arr_15,
};

const DepartureRoute Path_TO_Dep_24{
    .name = "Path_TO_Dep_24",
    .path = "Dep_24",
    .runwayAlignment = 240,
    .gates = apron,
    .taxiOut = {turn1},
    .runwayUsing = "24",
    .abortedTakeoff = Path_TO_Arr_24,
};

// The arrow markers go in eventPoints and not in taxiOut, which holds just the two turns to the
// runway.
const DepartureRoute Path_TO_Dep_26{
    .name = "Path_TO_Dep_26",
    .path = "Dep_26",
    .runwayAlignment = 260,
    .gates = apron,
    .taxiOut = {turn1, turn2},
    .eventPoints = {changeArrowDirectionDown, changeArrowDirection1},
    .runwayUsing = "26",
    .abortedTakeoff = Path_TO_Arr_26,
};

// The crossing of 26 comes straight after turn1, with two turns left to make beyond it.
const DepartureRoute Path_TO_Dep_33{
    .name = "Path_TO_Dep_33",
    .path = "Dep_33",
    .runwayAlignment = 330,
    .gates = apron,
    .taxiOut = {turn1, holdForOther, pastHoldForOther, turn2, turn3},
    .runwayUsing = "33",
    .runwayCrossings = {"26"},
    .abortedTakeoff = Path_TO_Arr_33,
};

// Each heading follows from the landing direction: 60 - 90 wraps to 330 for 06, 80 + 90 is 170 for
// 08, and 150 + 180 is 330 for 15. Spawns and runways are in different orders, so the two lists
// cannot be matched by index.
const Configuration patternA{
    .spawns =
        {
            {Path_TO_Arr_06, "spawn_rb", 330},
            {Path_TO_Arr_08, "spawn_lb", 170},
            {Path_TO_Arr_15, "spawn_ld", 330},
        },
    .runways =
        {
            {Path_TO_Arr_15, Path_TO_Dep_15},
            {Path_TO_Arr_06, Path_TO_Dep_06},
            {Path_TO_Arr_08, Path_TO_Dep_08},
        },
};

// Every heading is the patternA one turned by 180, and the runways keep their physical order: 33
// is the other end of 15, 24 of 06 and 26 of 08.
const Configuration patternB{
    .spawns =
        {
            {Path_TO_Arr_24, "spawn_rb", 150},
            {Path_TO_Arr_26, "spawn_lb", 350},
            {Path_TO_Arr_33, "spawn_ld", 150},
        },
    .runways =
        {
            {Path_TO_Arr_33, Path_TO_Dep_33},
            {Path_TO_Arr_24, Path_TO_Dep_24},
            {Path_TO_Arr_26, Path_TO_Dep_26},
        },
};

} // namespace

// Both patterns must be defined above this line, and the first argument is patternA.
const AirportFacts torontoIslandFacts{patternA, patternB};

} // namespace zv
