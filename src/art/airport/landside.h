/// What lies round an airfield's buildings.
#pragma once

#include "art/airport/fabric.h"
#include "art/airport/groundwork.h"
#include "art/airport/site_plan.h"

namespace zv {

/// A paved yard round each building, and a way from each hangar and fire station to the pavement.
void layYards(Groundwork& ground, SitePlan& site);
/// Behind terminals and offices, as far as there is room.
void layCarParks(Groundwork& ground, Fabric& cars, SitePlan& site);
void plantGardens(Fabric& fabric, const SitePlan& site);
void buildFence(Object& parent, const SitePlan& site);

} // namespace zv
