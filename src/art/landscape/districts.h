/// Fills the districts with streets, buildings and trees. There is room for far more than can be drawn, so
/// they thin out, and grow larger, with their distance from the airfield.
#pragma once

#include "art/landscape/site.h"

namespace zv {

void addStreets(Object& parent, const Site& site);
void raiseBuildings(Site& site);
void plantTrees(Site& site);

} // namespace zv
