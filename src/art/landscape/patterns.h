/// The small repeating pictures that stand in for detail too fine or too far away to model.
#pragma once

#include "engine/picture.h"
#include "routes/airfield/landscape.h"

namespace zv {

inline constexpr int windowsPerPicture = 4;

/// Windows in a white wall, to be tinted. Its corner is plain wall, so a face without texture coordinates
/// keeps its own colour.
Sprite windowPattern();

/// Blocks of houses and gardens, as `streets::suburbLots` lays them out.
Sprite suburbPattern(const Climate& climate);
/// Paved blocks with flat roofs.
Sprite cityPattern(const Climate& climate);

} // namespace zv
