/// Works out a route's markers from the little that an airport file says about it: the circuit, approach
/// and take-off from its runway, the gate points from the stands, the hold points from the legs that
/// meet a runway. What the file gives by hand wins.
#pragma once

#include "routes/airfield/airfield.h"
#include "routes/airfield/places.h"

namespace zv {

/// Adds the group of every route in `file` to `airfield`, with the hold lines at which they stop. The
/// runways and stands must be there already.
void readRouteMarkers(const JsonValue& file, const Places& places, Airfield& airfield);

} // namespace zv
