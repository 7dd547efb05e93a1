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

void addTree(MeshBuilder& mesh, const Tree& tree, Random& random);

} // namespace zv
