/// The tower view's height, which the player may set, and that of the cab round it.
#pragma once

#include "state/enums.h"

namespace zv {

class Object;

/// How far below the tower camera the origin of the cab's object is kept.
float cabBelowEye(Airport airport);

/// `share` is of the greatest height, from 0 to 1.
void raiseTower(Object& towerCam, Object& towerCab, float share);

} // namespace zv
