/// The level parts of a landscape.
#pragma once

#include "art/landscape/site.h"
#include "routes/airfield/airfield.h"

namespace zv {

/// How far the airfield's grass goes from the landscape's centre.
float reachOfGrounds(const Landscape& landscape);

/// The sea with its shallows, and the lakes and rivers with their banks.
void addWaters(Object& parent, const Landscape& landscape);
/// Open country and its shores.
void addLand(Object& parent, const Landscape& landscape);
/// Fields, the floor of the woods, and the airfield's grass, mown along its first runway.
void addGroundCover(Object& parent, const Site& site, const Airfield& field);
/// The roads, and the one round the inside of the fence.
void addRoads(Object& parent, Site& site);

} // namespace zv
