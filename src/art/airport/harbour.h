/// A floatplane base: buoyed lanes and floating docks in place of pavement.
#pragma once

#include "art/airport/fabric.h"
#include "art/airport/groundwork.h"
#include "art/airport/site_plan.h"

namespace zv {

void buoyLanes(Groundwork& ground, Fabric& fabric, const Airfield& field);
/// Every building of the kind `dock` with its gangways to the shore, and a finger beside each stand.
void buildDocks(Fabric& fabric, const SitePlan& site);
/// A deck on piles, level with the quay, for a building that stands in the water.
void buildWharf(Fabric& fabric, const Building& building);

} // namespace zv
