/// Which piece of the world each airport's two radars show.
#pragma once

#include "engine/math.h"
#include "state/enums.h"

namespace zv {

/// The width, in a panel's own units, at which the scales below hold.
inline constexpr float standardRadarWidth = 350;

struct RadarCalibration {
    /// The place on the map at the panel's centre.
    Vec2 origin;
    /// Panel units to a world unit.
    float scale;
};

RadarCalibration radarCalibration(Airport airport);
RadarCalibration asdeCalibration(Airport airport);

} // namespace zv
