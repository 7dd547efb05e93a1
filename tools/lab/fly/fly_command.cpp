/*
 * Turns the command line into trial options, runs the trials for the chosen airports in one rig
 * and prints a single report on them all. The command succeeds only if no flight failed.
 */
#include "lab/commands.h"
#include "lab/fly/flight_trials.h"
#include "routes/airfield/airfield_file.h"

#include <fmt/core.h>

namespace zv::lab {
namespace {

bool runFly(const Arguments& arguments) {
    // An `every` below 1 becomes 1, because `runTrials` divides by it.
    TrialOptions options{.route = arguments.text("route"),
                         .every = std::max(1, arguments.integer("every")),
                         .chartFolder = arguments.text("chart")};
    if (!arguments.text("type").empty())
        options.type = arguments.parsed("type", parseAircraftType);

    Rig rig;
    TrialReport report;
    for (const Airport airport : allAirports)
        if (arguments.text("airport").empty() || arguments.parsed("airport", parseAirport) == airport)
            runTrials(rig, airfieldOf(airport), options, report);
    // Without this, filters that match nothing would leave no failures and pass as a success.
    if (report.flights == 0)
        throw std::invalid_argument("no flight matches");

    // The readable summary goes to the error stream, so that this function puts only the JSON on
    // standard output.
    fmt::print(stderr, "{}", report.summary());
    fmt::print("{}\n", report.json());
    return report.failures.empty();
}

} // namespace

const Command flyCommand{"fly",
                         "Fly every route in every way, one aircraft at a time",
                         {{"airport", "Only this airport", ""},
                          {"route", "Only flights with this in their description: Arr_30_S, \"gate 4\"", ""},
                          {"type", "Only this aircraft type", ""},
                          {"every", "Only one in so many of each route's flights", "1"},
                          {"chart", "The folder for a picture of each airport's tracks", ""}},
                         runFly};

} // namespace zv::lab
