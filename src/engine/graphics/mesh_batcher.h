/// Finds the meshes and shadows that a view shows, and orders them into as few draws as it can.
#pragma once

#include "engine/graphics/frame.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sieve.h"
#include "engine/graphics/viewpoint.h"
#include "engine/object.h"

#include <vector>

namespace zv {

class MeshBatcher {
public:
    /// Replaces the view's draws and instances. Its lighting must be set.
    void fill(View& view, const Viewpoint& viewpoint, Layer layer);

private:
    struct Item {
        Pass pass;
        const SharedMesh* mesh;
        const Material* material;
        bool mirrored;
        bool coarse;
        float distance;
        Instance instance;
        /// Within the pass; the oldest renderer comes first among equals.
        float order = 0;
        std::size_t age = 0;

        auto batchKey() const;
    };

    void addMesh(const MeshRenderer& renderer, const Mat4& placement, const Viewpoint& viewpoint,
                 const Lighting& lighting);
    void addShadow(const MeshRenderer& renderer, const Mat4& placement, const Viewpoint& viewpoint,
                   const Lighting& lighting);
    void sort();
    void rankFlatLayers();
    void batch(View& view);
    void chooseTriangles(const Draw& whole, View& view);

    Sieve sieve_;
    std::vector<Item> items_;
    std::vector<Item*> sorted_;
    std::vector<int> flatLayers_;
    std::vector<Draw> batches_;
    std::vector<std::uint32_t> coarseIndices_;
};

} // namespace zv
