/// The interface as the renderer gets it: coloured, textured triangles, blended in order over the views.
/// Edges are already feathered and text is already at its size, so it needs no smoothing.
#pragma once

#include "engine/colour.h"
#include "engine/math.h"
#include "engine/picture.h"

#include <cstdint>
#include <vector>

namespace zv {

struct Overlay {
    struct Vertex {
        /// Window pixels from the bottom-left corner of `Screen::areaInWindow`.
        Vec2 position{0};
        /// (0, 0) is the picture's top-left corner.
        Vec2 uv{0};
        Rgba8 colour;
    };

    /// A run of indices that share a picture, or have none. Triangles run either way round.
    struct Batch {
        Sprite picture;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace zv
