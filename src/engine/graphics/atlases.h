/// The pictures that billboards show, painted by code the first time that they are wanted. `Billboards` says
/// what their channels mean.
#pragma once

#include "engine/picture.h"
#include "engine/screen.h"

namespace zv {

/// The rows of the effects' atlas.
enum class Motif { puff, flame, glow, streak, foam, bar, count };

inline constexpr int motifVariants = 4;
inline constexpr int cloudVariants = 8;
/// The share of a cloud's picture that lies below its flat base.
inline constexpr float cloudBase = 0.14f;

Sprite effectAtlas();
/// In texture coordinates, from the top left.
Area cellOf(Motif motif, int variant = 0);

Sprite cloudAtlas();
/// Twice as wide as high.
Area cloudCell(int variant);
/// The share of that cell, from the bottom up, which is not empty.
float cloudHeight(int variant);

} // namespace zv
