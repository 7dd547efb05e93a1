#include "engine/graphics/sieve.h"

#include <glm/matrix.hpp>

#include <cstring>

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

Sieve::Sieve(const Draw& draw, const View& view) : mesh_(*draw.mesh), pixelAngle_(view.pixelAngle) {
    const auto& placed = view.instances[draw.firstInstance].rows;
    const Mat4 rows =
        Mat4{placed[0], placed[1], placed[2], Vec4{0, 0, 0, 1}} * glm::transpose(view.viewProjection);
    sides_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (Vec4& side : sides_)
        side /= std::max(glm::length(Vec3{side}), 1e-12f);
    if (!draw.twoSided)
        eye_ = meetingOf(rows[0], rows[1], rows[3]) * (draw.mirrored ? -1.0f : 1.0f);
}

bool Sieve::sees(const Ball& ball) const {
    const Vec4 centre{ball.centre, 1};
    return std::ranges::all_of(sides_, [&](Vec4 side) { return glm::dot(side, centre) >= -ball.radius; });
}

/// The length of a pixel on the ball's near side, or 0 if that cannot be told.
float Sieve::pixelAt(const Ball& ball) const {
    if (eye_.w == 0)
        return 0;
    return pixelAngle_ * std::max(glm::distance(ball.centre, Vec3{eye_} / eye_.w) - ball.radius, 0.0f);
}

void Sieve::sift(float pixels, std::vector<std::uint32_t>& large, std::vector<std::uint32_t>& small) const {
    std::array<std::uint32_t, 3 * Mesh::patchSize> kept{};
    for (std::size_t index = 0; index < mesh_.patches.size(); ++index) {
        const Mesh::Patch& patch = mesh_.patches[index];
        if (!sees(patch.bounds))
            continue;
        const std::size_t first = index * Mesh::patchSize;
        const std::size_t last = std::min(first + Mesh::patchSize, mesh_.planes.size());
        std::uint32_t* end = kept.data();
        // Which way a triangle faces is too hard to predict for a branch.
        for (std::size_t triangle = first; triangle < last; ++triangle) {
            std::memcpy(end, &mesh_.indices[3 * triangle], 3 * sizeof *end);
            end += glm::dot(mesh_.planes[triangle], eye_) >= 0 ? 3 : 0;
        }
        auto& indices = patch.longestEdge < pixels * pixelAt(patch.bounds) ? small : large;
        indices.insert(indices.end(), kept.data(), end);
    }
}

} // namespace zv
