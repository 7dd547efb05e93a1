/// Picks out the triangles of one placed mesh that may show in a view. Asking costs a few nanoseconds each,
/// where a software renderer would spend a hundred on finding out. So scenery can be merged freely.
#pragma once

#include "engine/graphics/frame.h"

namespace zv {

class Sieve {
public:
    /// Appends their indices, for a draw of one instance, whose placement may flatten the mesh. Standing
    /// things come nearest first, patch by patch, and the rest in the mesh's order. Patches whose edges are
    /// all shorter than `pixels` on the screen go to `small`.
    void sift(const Draw& draw, const View& view, float pixels, std::vector<std::uint32_t>& large,
              std::vector<std::uint32_t>& small);

private:
    struct Seen {
        /// To the patch's near side, in the mesh's units; 0 if that cannot be told.
        float distance;
        std::size_t patch;

        auto operator<=>(const Seen&) const = default;
    };

    /// Kept between calls for its memory.
    std::vector<Seen> seen_;
};

} // namespace zv
