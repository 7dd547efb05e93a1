/// The measures that the radars' frames and their charts share.
#pragma once

#include "engine/colour.h"

namespace zv::hud {

/// In the units of a panel of standard width. The round face overhangs the panel's square, so that the ends
/// of a runway that lies across its diagonal are still on it.
inline constexpr float radarFaceRadius = 200;
/// The face itself, on which a chart draws the land.
inline constexpr Colour radarWater = Colour::hex(0x0a1729);

} // namespace zv::hud
