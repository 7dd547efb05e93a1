/// The level parts of a landscape.
#pragma once

#include "art/landscape/site.h"

namespace zv {

/// The sea with its shallows, and the lakes and rivers with their banks.
void addWaters(Object& parent, const Landscape& landscape);
/// Open country and its shores.
void addLand(Object& parent, const Landscape& landscape);
/// Fields, the floor of the woods, and the airfield's grass, mown along `heading`.
void addGroundCover(Object& parent, const Site& site, float heading);
/// The roads, and the one round the inside of the fence.
void addRoads(Object& parent, const Landscape& landscape);

} // namespace zv
