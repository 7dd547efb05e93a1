/// A floatplane's berth has a gangway in place of a jet bridge. It is drawn in when the floatplane casts off,
/// since that may swing round to either side.
#pragma once

#include "engine/object.h"

namespace zv {

/// From the stand line to the gangway, which is on the side of the door.
inline constexpr float gangwayRight = -10;

/// `gate` is as for `buildJetBridge`. The dock is `setback` ahead of the stand.
void buildGangway(Object& gate, float setback);

} // namespace zv
