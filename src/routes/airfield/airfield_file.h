/// Loads airport files (docs/airports.md). One that is broken, incomplete or at odds with itself is
/// refused with a JsonError that names the file and the field.
#pragma once

#include "engine/json.h"
#include "routes/airfield/airfield.h"

namespace zv {

/// The airport's own airfield, read when first asked for and kept for the rest of the run.
const Airfield& airfieldOf(Airport airport);

/// The whole of assets/airports/<Airport>.json.
JsonValue airportFile(Airport airport);
Airfield readAirfield(const JsonValue& file);

} // namespace zv
