#include "engine/graphics/sieve.h"

#include <glm/matrix.hpp>

namespace zv {
namespace {

/// The point that three planes share. Its sign tells their handedness.
Vec4 meetingOf(glm::dvec4 a, glm::dvec4 b, glm::dvec4 c) {
    const glm::dvec3 bc = glm::cross(glm::dvec3{b}, glm::dvec3{c});
    const glm::dvec3 ca = glm::cross(glm::dvec3{c}, glm::dvec3{a});
    const glm::dvec3 ab = glm::cross(glm::dvec3{a}, glm::dvec3{b});
    return glm::dvec4{-(a.w * bc + b.w * ca + c.w * ab), glm::dot(glm::dvec3{a}, bc)};
}

} // namespace

Sieve::Sieve(const Mat4& toClip, Faces kept) {
    const Mat4 rows = glm::transpose(toClip);
    sides_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    if (kept != Faces::both)
        eye_ = meetingOf(rows[0], rows[1], rows[3]) * (kept == Faces::front ? 1.0f : -1.0f);
    for (Vec4& side : sides_)
        side /= std::max(glm::length(Vec3{side}), 1e-12f);
}

bool Sieve::sees(const Ball& ball) const {
    const Vec4 centre{ball.centre, 1};
    return std::ranges::all_of(sides_, [&](Vec4 side) { return glm::dot(side, centre) >= -ball.radius; });
}

void Sieve::sift(const Mesh& mesh, std::vector<std::uint32_t>& indices) const {
    std::array<std::uint32_t, 3 * Mesh::patchSize> kept{};
    for (std::size_t patch = 0; patch < mesh.patches.size(); ++patch) {
        if (!sees(mesh.patches[patch]))
            continue;
        const std::size_t first = patch * Mesh::patchSize;
        const std::size_t last = std::min(first + Mesh::patchSize, mesh.planes.size());
        std::uint32_t* end = kept.data();
        // Which way a triangle faces is too hard to predict for a branch.
        for (std::size_t triangle = first; triangle < last; ++triangle) {
            std::copy_n(&mesh.indices[3 * triangle], 3, end);
            end += glm::dot(mesh.planes[triangle], eye_) >= 0 ? 3 : 0;
        }
        indices.insert(indices.end(), kept.data(), end);
    }
}

} // namespace zv
