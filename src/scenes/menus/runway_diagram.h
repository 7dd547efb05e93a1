/// A map of an airport, north up, with arrows for the way that one runway configuration lands and takes off.
#pragma once

#include "engine/colour.h"
#include "engine/object.h"
#include "scenes/theme.h"
#include "state/enums.h"

namespace zv::menus {

inline constexpr Colour arrivalColour = Colour::hex(0x4fc3f7);
inline constexpr Colour departureColour = theme::good;

/// Into an object that has a `Rect`.
void drawRunwayDiagram(Object& object, Airport airport, TrafficPattern pattern);

} // namespace zv::menus
