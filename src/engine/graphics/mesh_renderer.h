/// Shows a mesh at its object's transform, while it is enabled and the object is shown. What is out of view
/// is skipped, and renderers that share a mesh and a material are drawn together.
#pragma once

#include "engine/component.h"
#include "engine/graphics/mesh.h"
#include "engine/roster.h"

#include <utility>
#include <vector>

namespace zv {

class MeshRenderer : public Component, public Roster<MeshRenderer> {
public:
    /// What to draw instead once the mesh's bounding sphere spans less than this share of the view's height.
    /// Null draws nothing.
    struct Simpler {
        float below = 0;
        SharedMesh mesh;
    };

    struct EyeRange {
        float nearest = 0;
        float farthest = INFINITY;
    };

    explicit MeshRenderer(SharedMesh shape = {}, Material finish = {})
        : mesh(std::move(shape)), material(std::move(finish)) {}

    SharedMesh mesh;
    Material material;
    /// From the largest `below` to the smallest.
    std::vector<Simpler> simpler;
    /// Projected along the sunlight onto the level plane at `Atmosphere::shadowHeight`. It may be a plainer
    /// shape than `mesh`; null casts none.
    SharedMesh shadowCaster;
    /// Enlarged about its origin so that it never spans less than this share of the view's height.
    float leastSpan = 0;
    /// Drawn only for an eye that is this far from the object's origin on the map, so that a building can
    /// have an outside and an inside. The shadow falls regardless.
    EyeRange seenFrom;
};

} // namespace zv
