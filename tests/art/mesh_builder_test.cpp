/*
 * Builds each kind of solid, plain and mirrored, and checks the volume enclosed by its triangles
 * and the direction of its normals.
 */
#include "art/mesh_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace {

// A closed solid whose faces all point outward encloses a positive volume, and its normals agree with them.
TEST(MeshBuilder, SolidsFaceOutwardEvenInAMirror) {
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const auto ring = [](float r, float z) {
        return std::vector<Vec3>{{r, r, z}, {-r, r, z}, {-r, -r, z}, {r, -r, z}};
    };
    const std::vector rings{ring(0, 0), ring(1, 0), ring(1, 0), ring(1, 3), ring(1, 3), ring(0, 3)};
    // The volumes follow from the shapes: the second vector of the box is its size, 2 * 3 * 4; the
    // tube is 5 long; the cone is a third of 3 * pi; the outline has an area of 3 and a depth of
    // 2.
    const std::pair<float, std::function<void(MeshBuilder&)>> solids[]{
        {24,
         [](MeshBuilder& b) {
             b.box({1, 1, 1}, {2, 3, 4});
         }},
        {5 * pi,
         [](MeshBuilder& b) {
             b.tube({0, 0, 0}, {3, 0, 4}, 1, 1, 64);
         }},
        {pi,
         [](MeshBuilder& b) {
             b.tube({0, 3, 0}, {0, 0, 0}, 1, 0, 64);
         }},
        {8 * pi,
         [](MeshBuilder& b) {
             b.ellipsoid({1, 0, 0}, {1, 2, 3}, 64);
         }},
        {6, [&](MeshBuilder& b) { b.prism(ell, 0, 2); }},
        {12, [&](MeshBuilder& b) { b.loft(rings); }},
    };
    for (const auto& [expected, build] : solids) {
        for (const float mirror : {1.0f, -1.0f}) {
            MeshBuilder builder;
            const MeshBuilder::Placed placed{builder, {5, 0, 0}, {0, 30, 0}, {mirror, 1, 1}};
            build(builder);
            const SharedMesh mesh = builder.finish();

            float volume = 0;
            for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
                const auto corner = [&](std::size_t k) { return mesh->vertices[mesh->indices[i + k]]; };
                const Vec3 front = glm::cross(corner(1).position - corner(0).position,
                                              corner(2).position - corner(0).position);
                // Adds the signed tetrahedron between the origin and the triangle. Triangles wound
                // the wrong way subtract, so a mirror that did not turn them would give a negative
                // sum.
                volume += glm::dot(corner(0).position, front) / 6;
                // Strictly above zero, so triangles without area fail too, such as ones between
                // the doubled rings of the loft.
                ASSERT_GT(glm::dot(front, corner(0).normal), 0) << expected;
            }
            // One percent allows for round shapes made of 64 flat sides, which enclose slightly
            // less.
            EXPECT_NEAR(volume, expected, expected * 0.01f);
        }
    }
}

} // namespace
} // namespace zv
