/// Picks out the triangles of one placed mesh that may show in a view. Asking costs a few nanoseconds each,
/// where a software renderer would spend a hundred on finding out. So scenery can be merged freely.
#pragma once

#include "engine/graphics/frame.h"

#include <array>

namespace zv {

class Sieve {
public:
    /// For a draw of one instance, whose placement may flatten the mesh.
    Sieve(const Draw& draw, const View& view);

    /// Appends their indices, in the mesh's order. Those of patches whose edges are all shorter than `pixels`
    /// on the screen go to `small`.
    void sift(float pixels, std::vector<std::uint32_t>& large, std::vector<std::uint32_t>& small) const;

private:
    bool sees(const Ball& ball) const;
    float pixelAt(const Ball& ball) const;

    const Mesh& mesh_;
    float pixelAngle_;
    // Both are in the mesh's space.
    std::array<Vec4, 4> sides_{};
    /// Homogeneous, so that it may be infinitely far off. All zero keeps the backs too.
    Vec4 eye_{0};
};

} // namespace zv
