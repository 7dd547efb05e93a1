/// The lamps and signs that stand beside the pavement.
#pragma once

#include "art/airport/fabric.h"
#include "routes/airfield/airfield.h"

namespace zv {

/// Edge, threshold and approach lights, the glide-slope indicators and the signs at the hold lines.
void lightAirfield(Fabric& fabric, const Airfield& field);

} // namespace zv
