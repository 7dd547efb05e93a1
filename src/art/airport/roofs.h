/// Pitched and curved roofs. Each covers walls that stand about the origin and end at y = 0, with `size`
/// as (x, rise, z).
#pragma once

#include "art/airport/fabric.h"

namespace zv {

/// The shape that a roof shows at its ends.
enum class RoofSection { gable, vault, wave };

struct RoofFinish {
    Colour covering;
    Colour fascia;
    /// Of the walls that fill its ends.
    Colour infill;
    float infillGloss = 0;
};

/// Its ridge runs along x. A wave is highest toward +z.
void addRoof(Fabric& fabric, RoofSection section, Vec3 size, const RoofFinish& finish);

/// Slopes to all four sides, and is cut off level at `share` of the way to its ridge.
void addHippedRoof(Fabric& fabric, Vec3 size, const RoofFinish& finish, float share = 1);

/// Fabric drawn up to the top of a mast.
void addTent(Fabric& fabric, Vec3 size, Colour colour);

void addDome(Fabric& fabric, float radius, float rise, Colour colour);

} // namespace zv
