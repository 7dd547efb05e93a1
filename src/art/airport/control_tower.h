/// The control tower. Its own camera rides up and down it, so from there only the inside of the cab is drawn,
/// and from anywhere else only the outside.
#pragma once

#include "engine/object.h"
#include "routes/airfield/airfield.h"

namespace zv {

/// Builds on `tower`, which stands at y = 0, and on its child "radar".
void buildControlTower(Object& tower, const Airfield& field);

/// `cab` is kept `cabBelowEye` under the camera, and faces the way that the view starts.
void furnishCab(Object& cab, Airport airport);

} // namespace zv
