/// Turns the straight legs of an airport file into the curves that aircraft really taxi.
#pragma once

#include "routes/airfield/airfield.h"

namespace zv {

/// Rounds each taxiway's corners and, wherever one ends on another or on a runway's centre line, adds the
/// curves that lead into it.
std::vector<Taxiway> curveTaxiways(const std::vector<Taxiway>& straight, std::span<const Runway> runways,
                                   float radius);

} // namespace zv
