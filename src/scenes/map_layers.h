/// What the radars and the menus' maps draw alike, in the world's own coordinates. `unit` is how much of the
/// world one layout unit shows: finer detail is left out.
#pragma once

#include "engine/ui/drawing.h"
#include "routes/airfield/airfield.h"
#include "routes/airfield/landscape.h"

namespace zv {

struct ShoreStyle {
    Colour land;
    Colour water;
    Colour line;
    float lineWidth;
};

/// The land and its lakes, over a sea that has been drawn already.
void drawShores(Drawing& map, const Landscape& landscape, const ShoreStyle& style, float unit);

/// The aprons, the taxiways and the buildings.
void drawPavement(Drawing& map, const Airfield& airfield, Colour pavement, Colour buildings, float unit);

} // namespace zv
