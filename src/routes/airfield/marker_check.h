/// Holds an airport file against the airport's route rows.
#pragma once

#include "engine/json.h"
#include "routes/airfield/airfield.h"

namespace zv {

/// Refuses a file that lacks a marker which some route builds, gives one that none does, or lays a route on
/// a runway that is off its alignment. Then drops the derived markers that nothing reads.
void matchMarkersToRoutes(const JsonValue& routes, Airfield& airfield);

} // namespace zv
