/// The interface of the airport scenes: everything below "UI", and the data tags' template.
#pragma once

#include "engine/object.h"

namespace zv {

struct Airfield;

/// Builds "UI", binds its controls, and fills in every interface reference of the components on "TowerCam".
///
/// Call it once "main" has its `Main`, and "TowerCam" its `KingstonJamaica`, `Settings`, `clickScript` and
/// `AircraftPanel`.
void buildHud(Object& root);

/// Adds what only the eye can notice: the radars' charts, and the fit and colours of the data tags.
void dressHud(const Airfield& airfield);

/// Gives the objects "TowerCam", "ThresholdCam" and "GodCam" their drag, key and pinch controls.
void addViewControls();

} // namespace zv
