/*
 * Works out, once, what culling needs to know of a mesh, and then freezes it. `share` puts a ball
 * around the whole, a plane through each triangle, and a ball and a weighted edge length on each
 * run of `patchSize` triangles. All of it comes from the indices, so vertices that no triangle
 * uses count for nothing.
 */
#include "engine/graphics/mesh.h"

#include <span>

namespace zv {
namespace {

// The centre is that of the bounding box and the radius reaches the farthest corner, so the ball
// holds every corner but need not be the smallest.
Ball ballAround(const Mesh& mesh, std::span<const std::uint32_t> corners) {
    if (corners.empty())
        return {};
    Vec3 least = mesh.vertices[corners.front()].position;
    Vec3 most = least;
    for (const std::uint32_t corner : corners) {
        least = glm::min(least, mesh.vertices[corner].position);
        most = glm::max(most, mesh.vertices[corner].position);
    }
    const Vec3 centre = (least + most) / 2.0f;
    float squaredRadius = 0;
    for (const std::uint32_t corner : corners) {
        const Vec3 offset = mesh.vertices[corner].position - centre;
        squaredRadius = std::max(squaredRadius, glm::dot(offset, offset));
    }
    return {centre, std::sqrt(squaredRadius)};
}

Mesh::Patch patchOf(const Mesh& mesh, std::span<const std::uint32_t> corners) {
    float longestEdge = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The third corner's edge leads back to the first: 0 to 1, 1 to 2, 2 to 0.
        const std::size_t next = i % 3 == 2 ? i - 2 : i + 1;
        const Vertex& from = mesh.vertices[corners[i]];
        const Vertex& to = mesh.vertices[corners[next]];
        // A matt edge of 10 units counts as 2, a glossy one between equal normals as 3, and a
        // glossy one on a curve in full.
        const float weight = from.gloss == 0 ? 0.2f : from.normal == to.normal ? 0.3f : 1;
        longestEdge = std::max(longestEdge, weight * glm::distance(from.position, to.position));
    }
    return {ballAround(mesh, corners), longestEdge};
}

Vec4 planeOf(const Mesh& mesh, std::size_t triangle) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[3 * triangle + i]].position; };
    // Left at its own length, so only the sign of a dot product with the plane has meaning, not
    // its size as a distance. A triangle without area gets a plane of zeros, which has no point in
    // front.
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    return {normal, -glm::dot(normal, corner(0))};
}

} // namespace

SharedMesh share(Mesh mesh) {
    // Looks into `mesh.indices`, so it must not be used once `shrink_to_fit` may have moved them.
    const std::span<const std::uint32_t> indices = mesh.indices;
    const Ball whole = ballAround(mesh, indices);
    mesh.centre = whole.centre;
    mesh.radius = whole.radius;

    mesh.planes.resize(indices.size() / 3);
    for (std::size_t triangle = 0; triangle < mesh.planes.size(); ++triangle)
        mesh.planes[triangle] = planeOf(mesh, triangle);
    mesh.patches.clear();
    // The last patch takes what is left: 100 triangles make patches of 32, 32, 32 and 4.
    for (std::size_t first = 0; first < indices.size(); first += 3 * Mesh::patchSize)
        mesh.patches.push_back(
            patchOf(mesh, indices.subspan(first, std::min(3 * Mesh::patchSize, indices.size() - first))));

    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace zv
