/// Reads the "landscape" of an airport's file (docs/landscapes.md), and refuses a bad one with a JsonError.
#pragma once

#include "engine/json.h"
#include "routes/airfield/landscape.h"

namespace zv {

/// The airport's own landscape, read when first asked for and kept for the rest of the run.
const Landscape& landscapeOf(Airport airport);

Landscape readLandscape(const JsonValue& value, const Airfield& field);

} // namespace zv
