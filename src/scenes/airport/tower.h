/// The stages of an airport scene that make its air, its views and those who run the shift.
#pragma once

#include "engine/object.h"

namespace zv {

struct Airfield;

/// "Sun", with the `Atmosphere`, and "Rain".
void buildSky(Object& root, const Airfield& field);

/// "main", the three views below "Cameras" with the shift controller on "TowerCam", "radarCams", and
/// "Airport/Tower" with its children "radar" and "towerCab", which are left for the scenery to furnish.
void buildTower(Object& root, const Airfield& field);

void buildStorm(Object& root, const Airfield& field);

} // namespace zv
