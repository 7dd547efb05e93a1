/*
 * Flies an airport's planned flights one after another on a single stage and gathers the results.
 * Each plan is filtered, flown and entered in the caller's report and, if a folder is given, in a
 * chart that is saved at the end. A flight that fails is recorded, and the next one follows.
 */
#include "lab/fly/flight_trials.h"

#include "lab/fly/chart.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

namespace zv::lab {
namespace {

void save(Chart& chart, const std::string& folder, Airport airport) {
    std::filesystem::create_directories(folder);
    const std::string file = fmt::format("{}/{}.png", folder, nameOf(airport));
    if (!chart.finish().savePng(file))
        throw std::runtime_error(fmt::format("cannot write {}", file));
}

} // namespace

void runTrials(Rig& rig, const Airfield& airfield, const TrialOptions& options, TrialReport& report) {
    FlightStage stage(rig, airfield);
    // Looked up by pattern below, so these must stand in the order of `TrafficPattern`.
    const std::array courses{Course(airfield, TrafficPattern::PatternA),
                             Course(airfield, TrafficPattern::PatternB)};
    std::optional<Chart> chart;
    if (!options.chartFolder.empty())
        chart.emplace(airfield);

    std::map<std::string_view, int> seen;
    for (const FlightPlan& plan : planFlights(airfield.airport)) {
        const std::string flight = plan.describe();
        const bool wanted =
            flight.find(options.route) != std::string::npos && options.type.value_or(plan.type) == plan.type;
        // Only flights that pass the filters are counted, separately for each route: with `every`
        // at 3, the first, fourth and seventh are flown. `every` must not be 0.
        if (!wanted || seen[plan.route]++ % options.every != 0)
            continue;
        const FlightRecord record = fly(stage, courses[indexOf(plan.pattern)], plan);
        // The report keeps a view of the name, so the route names must outlive it.
        report.routes.insert(plan.route);
        ++report.flights;
        if (!record.failure.empty())
            report.failures.push_back({plan.route, flight, record.failure});
        if (chart)
            chart->add(plan, record);
    }
    if (chart)
        save(*chart, options.chartFolder, airfield.airport);
}

std::string TrialReport::summary() const {
    std::map<std::string, std::vector<const Failure*>> alike;
    // Faults are alike when the route and the words before the first colon or semicolon agree:
    // `too low: 12` and `too low: 15` on one route share a line that starts with 2.
    for (const Failure& failure : failures)
        alike[std::string(failure.route) + failure.fault.substr(0, failure.fault.find_first_of(":;"))]
            .push_back(&failure);
    std::string text;
    for (const auto& [kind, cases] : alike)
        text += fmt::format("{:4} x {}: {}\n", cases.size(), cases.front()->flight, cases.front()->fault);
    return text;
}

std::string TrialReport::json() const {
    std::vector<std::string> lines;
    lines.reserve(failures.size());
    for (const Failure& failure : failures)
        lines.push_back(fmt::format("{}: {}", failure.flight, failure.fault));
    return nlohmann::ordered_json{{"routes", routes.size()}, {"flights", flights}, {"failures", lines}}
        .dump();
}

} // namespace zv::lab
