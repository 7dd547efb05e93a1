/// `lab fly`: all the test flights of an airport, and what went wrong on them.
#pragma once

#include "lab/rig.h"
#include "routes/airfield/airfield.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zv::lab {

struct TrialOptions {
    std::string route; ///< Only the flights whose description has this in it.
    std::optional<AircraftType> type;
    int every = 1;           ///< Of each route's flights, only one in so many.
    std::string chartFolder; ///< No chart if it is empty.
};

struct TrialReport {
    struct Failure {
        std::string_view route;
        std::string flight;
        std::string fault;
    };

    std::set<std::string_view> routes;
    int flights = 0;
    std::vector<Failure> failures;

    /// One line for each kind of fault on each route, with how often it happened and its first case.
    std::string summary() const;
    std::string json() const;
};

/// Adds to the report.
void runTrials(Rig& rig, const Airfield& airfield, const TrialOptions& options, TrialReport& report);

} // namespace zv::lab
