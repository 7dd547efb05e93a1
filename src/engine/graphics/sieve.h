/// Picks out the triangles of one placed mesh that may show in a view. Asking costs a few nanoseconds each,
/// where a software renderer would spend a hundred on finding out. So scenery can be merged freely.
#pragma once

#include "engine/graphics/mesh.h"

#include <array>

namespace zv {

class Sieve {
public:
    enum class Faces { front, back, both };

    /// `toClip` takes the mesh's own space to the view's clip space. It may flatten the mesh.
    Sieve(const Mat4& toClip, Faces kept);

    /// Appends their indices, in the mesh's order.
    void sift(const Mesh& mesh, std::vector<std::uint32_t>& indices) const;

private:
    bool sees(const Ball& ball) const;

    // Both are in the mesh's space.
    std::array<Vec4, 4> sides_{};
    /// Homogeneous, so that it may be infinitely far off. All zero keeps both faces.
    Vec4 eye_{0};
};

} // namespace zv
