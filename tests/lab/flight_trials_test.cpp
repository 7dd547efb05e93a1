/*
 * Flies aircraft along the routes of the airports and reads the outcome from a TrialReport, whose
 * summary is empty when nothing went wrong. The first test takes the airports as they are. The
 * second spoils one passage of the Kingston airfield at a time and expects the summary to name the
 * resulting fault.
 */
#include "lab/fly/flight_trials.h"
#include "support/edited_airfield.h"

#include <gmock/gmock.h>

namespace zv::lab {
namespace {

TEST(FlightTrials, EveryRouteOfEveryAirportFlies) {
    Rig rig;
    // One report gathers all airports, so the 132 routes below are their sum. The count would
    // reveal routes that were left out without a fault.
    TrialReport report;
    for (const Airport airport : allAirports)
        runTrials(rig, airfieldOf(airport), {.every = 31}, report);
    EXPECT_EQ(report.summary(), "");
    EXPECT_EQ(report.routes.size(), 132U);
}

TEST(FlightTrials, FindWhatIsWrongWithAnAirportFile) {
    const std::string southEast = R"("apronTurn1": "southEast")";
    const std::string exit12 = R"("turn1": "exit12North")";
    // Stops at the key turn3, before its value, so additions have to be put in front of this
    // piece.
    const std::string bend30 = R"("turn1": "exit30Bend", "turn2": "exit30Top", "turn3")";
    // The passage text is exchanged for replacement, and fault must then occur in the summary for
    // route. Many replacements repeat the passage and add one key to it.
    const struct {
        std::string route;
        std::string text;
        std::string replacement;
        std::string fault;
    } cases[] = {
        {"Dep_30_S", southEast, R"("apronTurn1": ["southEast", 150, 0])", "left the pavement"},
        {"Dep_30_S", southEast, southEast + R"(, "holdShortLine": "start30")",
         "within collision range of runway 30"},
        {"Arr_30_S", bend30,
         R"("makeAircraftATaxiShort": "exit30", "holdForOther": ["12", 920, -80], )" + bend30,
         "holds at holdForOther within collision range"},
        {"Dep_12_S", R"("apronTurn1": "crossSouth")",
         R"("apronTurn1": "crossSouth", "holdShortLine": "crossMiddle")", "rolled past holdShortLine"},
        {"Dep_30_S", southEast, southEast + R"(, "departureTurn": [14900, 17300])", "hit the landscape"},
        {"Dep_30_S", southEast, southEast + R"(, "rotate_l": "southEast")", "used up rotate_l"},
        {"Arr_12_N", exit12, exit12 + R"(, "finalLb": ["12", -5600, -1900])", "missed finalLb"},
        {"Arr_12_N", exit12, exit12 + R"(, "gateStop4": ["gate4", -30, 0])", "parked off stand 4"},
        {"Arr_30_N", R"("parkingQueue": "northApronWest"})",
         R"("parkingQueue": "northApronWest", "holdForOther": "crossNorth"})", "set off holdForOther"},
        {"Arr_30_S", bend30, R"("makeAircraftATaxiShort": "exit30", )" + bend30,
         "stands in taxiIn after holdForOther"},
        {"Arr_30_S", bend30, R"("holdForOther": ["crossMiddle", 0, 250], )" + bend30,
         "without a hold before it"},
        {"Dep_12_S", R"("apronTurn1": "crossSouth")",
         R"("apronTurn1": "crossSouth", "pastHoldForOther": ["crossMiddle", 0, 150])",
         "without a hold before it"},
        {"Arr_12_N", R"(["12", 1160, 160])", R"(["12", -600, 0])", "hit the tower"},
        {"Dep_12_N", R"(["12", 1610, -560])", R"(["12", 1610, -420])", "hit buildings[7]"},
    };
    Rig rig;
    for (const auto& c : cases) {
        // Fresh for each case, so that a fault found earlier cannot satisfy a later one.
        TrialReport report;
        runTrials(rig, editedKingston(c.text, c.replacement),
                  {.route = "Path_KJ_" + c.route, .type = AircraftType::B747, .every = 9}, report);
        // Looks for a part of the summary, because one wrong entry may cause further faults.
        EXPECT_THAT(report.summary(), testing::HasSubstr(c.fault)) << c.replacement;
    }
}

} // namespace
} // namespace zv::lab
