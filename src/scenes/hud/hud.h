/// The interface of the airport scenes: everything below "UI", and the data tags' template.
#pragma once

#include "engine/object.h"

namespace zv {

struct Airfield;

/// Builds "UI", binds its controls and fills in every interface reference of the shift controller, the
/// instruction panels' handlers and the settings, which it adds to "TowerCam".
///
/// Call it once "main" has its `Main`, and "TowerCam" its `KingstonJamaica` (with `towerCab` set),
/// `clickScript` and `AircraftPanel`.
void buildHud(Object& root, const Airfield& airfield);

/// Gives the objects "TowerCam", "ThresholdCam" and "GodCam" their drag, key and pinch controls.
void addViewControls();

} // namespace zv
