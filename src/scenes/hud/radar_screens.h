/// The measures that the radars' frames and their charts share.
#pragma once

namespace zv::hud {

/// In the units of a panel of standard width. The round face overhangs the panel's square, so that the ends
/// of a runway that lies across its diagonal are still on it.
inline constexpr float radarFaceRadius = 200;

} // namespace zv::hud
