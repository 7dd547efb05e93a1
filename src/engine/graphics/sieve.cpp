/*
 * Picks a mesh's triangles for one view, patch by patch. `sift` carries the view's side planes and
 * eye into the mesh's own space, so that stored bounds and triangle planes serve unchanged.
 * Patches outside the sides drop out first, then triangles that face away, and the rest are split
 * by their size on the screen.
 */
#include "engine/graphics/sieve.h"

#include <glm/matrix.hpp>

#include <array>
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

/// A view, in the space of a draw's mesh.
struct Outlook {
    std::array<Vec4, 4> sides{};
    /// Homogeneous, so that it may be infinitely far off. All zero keeps the backs too.
    Vec4 eye{0};

    Outlook(const Draw& draw, const View& view) {
        const auto& placed = view.instances[draw.firstInstance].rows;
        // Each column of this product is a row of the view projection times the placement, and so
        // a plane in mesh space.
        const Mat4 rows =
            Mat4{placed[0], placed[1], placed[2], Vec4{0, 0, 0, 1}} * glm::transpose(view.viewProjection);
        sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
        // Unit normals turn the dot products in `sees` into distances. The floor avoids a division
        // by zero when the placement flattens the mesh.
        for (Vec4& side : sides)
            side /= std::max(glm::length(Vec3{side}), 1e-12f);
        // The eye lies where x, y and w are all zero; in an orthographic view it comes out with w
        // 0. A mirrored placement flips the sign, so it is flipped back.
        if (!draw.twoSided)
            eye = meetingOf(rows[0], rows[1], rows[3]) * (draw.mirrored ? -1.0f : 1.0f);
    }

    bool sees(const Ball& ball) const {
        const Vec4 centre{ball.centre, 1};
        return std::ranges::all_of(sides, [&](Vec4 side) { return glm::dot(side, centre) >= -ball.radius; });
    }

    float distanceTo(const Ball& ball) const {
        return eye.w == 0 ? 0 : std::max(glm::distance(ball.centre, Vec3{eye} / eye.w) - ball.radius, 0.0f);
    }
};

void appendFacing(const Mesh& mesh, std::size_t patch, Vec4 eye, std::vector<std::uint32_t>& indices) {
    const std::size_t first = patch * Mesh::patchSize;
    const std::size_t last = std::min(first + Mesh::patchSize, mesh.planes.size());
    std::array<std::uint32_t, 3 * Mesh::patchSize> kept{};
    std::uint32_t* end = kept.data();
    // Which way a triangle faces is too hard to predict for a branch.
    for (std::size_t triangle = first; triangle < last; ++triangle) {
        std::memcpy(end, &mesh.indices[3 * triangle], 3 * sizeof *end);
        // A triangle that faces away leaves `end` where it was, and the next copy overwrites it.
        end += glm::dot(mesh.planes[triangle], eye) >= 0 ? 3 : 0;
    }
    indices.insert(indices.end(), kept.data(), end);
}

} // namespace

void Sieve::sift(const Draw& draw, const View& view, float pixels, std::vector<std::uint32_t>& large,
                 std::vector<std::uint32_t>& small) {
    const Mesh& mesh = *draw.mesh;
    const Outlook outlook{draw, view};
    seen_.clear();
    for (std::size_t patch = 0; patch < mesh.patches.size(); ++patch)
        if (const Ball& bounds = mesh.patches[patch].bounds; outlook.sees(bounds))
            seen_.push_back({outlook.distanceTo(bounds), patch});
    if (draw.pass == Pass::standing)
        std::ranges::sort(seen_);
    for (const auto& [distance, patch] : seen_) {
        // For 2 pixels, a pixel angle of 0.001 and a distance of 500, the limit is 1 unit. At
        // distance 0 nothing is small.
        const bool isSmall = mesh.patches[patch].longestEdge < pixels * view.pixelAngle * distance;
        appendFacing(mesh, patch, outlook.eye, isSmall ? small : large);
    }
}

} // namespace zv
