/// Smooths the stair-steps in a finished picture, for a renderer that cannot afford several samples a pixel.
///
/// Each step of a slanting edge is a run of pixels that differ from their neighbours across it. The true edge
/// passes through the middle of the run, so pixels toward either end take in a share of that neighbour.
#pragma once

#include "engine/math.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zv {

class EdgeFilter {
public:
    /// Of rgba pixels, row after row. The two outermost rows and columns are left as they are, and so
    /// is whatever has a low alpha. All come out opaque.
    void smooth(std::span<std::uint32_t> pixels, Int2 size);

private:
    /// One of the two ways in which a run can lie. Strides are in pixels.
    struct Lie {
        std::ptrdiff_t along;
        std::ptrdiff_t across;
        /// The marks of a pixel that differs from the next one across the run, and along it.
        std::uint8_t edge;
        std::uint8_t riser;
    };

    void markEdges(std::uint32_t* pixels, Int2 size);
    void smoothRunFrom(std::ptrdiff_t first, const Lie& lie, std::uint32_t* pixels) const;
    int riserSide(std::ptrdiff_t before, const Lie& lie) const;

    std::vector<std::uint8_t> luma_;
    std::vector<std::uint8_t> marks_;
};

} // namespace zv
