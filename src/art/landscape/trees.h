/// Trees of a few triangles each.
#pragma once

#include "art/mesh_builder.h"
#include "engine/chance.h"
#include "routes/airfield/landscape.h"

namespace zv {

struct Tree {
    TreeKind kind{};
    Vec3 foot{};
    float height = 0;
    Colour leaves;
    /// Has a trunk and a fuller crown, for when it will be seen from close by.
    bool fine = false;

    float crownRadius() const;
};

/// A frond or a sail: seen from both sides, and lit as if the sun shone through it.
void addBlade(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c);

void addTree(MeshBuilder& mesh, const Tree& tree, Random& random);

} // namespace zv
