/// What stands about on an apron and never moves.
#pragma once

#include "art/airport/fabric.h"
#include "art/airport/groundwork.h"
#include "art/airport/site_plan.h"

namespace zv {

/// Floodlight masts, baggage trains, containers, steps and buses, all out of the way of the traffic.
void equipAprons(Groundwork& ground, Fabric& fabric, const SitePlan& site);

} // namespace zv
