/*
 * Turns rings of points into smoothly shaded surfaces. `revolve` and `aerofoil` lay out the rings,
 * from hoops or from chords, and hand them to `skin`, which works out normals, adds the vertices
 * and joins neighbouring rings with triangles. Rings may run either way round, as the sign of what
 * `gatherNormals` returns decides whether normals and winding are flipped. A ring ends on a copy
 * of its first point, so that the two can differ in texture coordinates and normal.
 */
#include "art/aircraft/skinning.h"

#include "art/props.h"
#include "engine/geometry.h"

namespace zv {
namespace {

using Rings = std::vector<std::vector<Vertex>>;

// At 0.4 a normal of (1, 0, 0) becomes (1, 0.4, 0) and, at unit length, about (0.93, 0.37, 0).
constexpr float skyward = 0.4f;

/// Sums the faces' normals into their corners. The result is positive if they face outward.
float gatherNormals(Rings& rings) {
    for (auto& ring : rings)
        for (Vertex& vertex : ring)
            vertex.normal = Vec3{0};

    float outwardness = 0;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        // The last vertex repeats the first but gathers normals from its own side alone, which
        // keeps an aerofoil's trailing edge sharp.
        const std::size_t count = rings[i].size() - 1;
        Vec3 centre{0};
        for (std::size_t j = 0; j < count; ++j)
            centre += (rings[i][j].position + rings[i + 1][j].position) / static_cast<float>(2 * count);
        for (std::size_t j = 0; j < count; ++j) {
            const std::array corners{&rings[i][j], &rings[i][j + 1], &rings[i + 1][j + 1], &rings[i + 1][j]};
            // The cross product of the diagonals, which is zero where the quad has no area and
            // could not be normalised.
            const Vec3 area = glm::cross(corners[2]->position - corners[0]->position,
                                         corners[3]->position - corners[1]->position);
            if (area == Vec3{0})
                continue;
            for (Vertex* corner : corners) {
                // Faces count equally in a normal whatever their size, but by area in
                // `outwardness`.
                corner->normal += glm::normalize(area);
                outwardness += glm::dot(area, corner->position - centre);
            }
        }
    }
    return outwardness;
}

/// Shares of the chord, and of the thickness there, from the trailing edge over the top and back underneath.
std::span<const Vec2> profile(Detail detail) {
    // From afar the underside is flat. The finer profiles rise 0.56 above the chord and fall 0.44
    // below it, together the whole thickness.
    static const std::vector<Vec2> far{{1, 0}, {0.25, 0.6}, {0, 0}, {1, 0}};
    static const std::vector<Vec2> middle{{1, 0}, {0.25, 0.56}, {0, 0}, {0.25, -0.44}, {1, 0}};
    static const std::vector<Vec2> near{{1, 0}, {0.65, 0.38},  {0.3, 0.56},  {0.08, 0.38},
                                        {0, 0}, {0.08, -0.32}, {0.4, -0.44}, {1, 0}};
    return *byDetail(detail, &far, &middle, &near);
}

} // namespace

void skin(MeshBuilder& mesh, Rings rings) {
    const bool outward = gatherNormals(rings) > 0;
    const auto width = static_cast<std::uint32_t>(rings.front().size());
    for (std::size_t i = 0; i < rings.size(); ++i)
        for (std::size_t j = 0; j < width; ++j) {
            Vertex vertex = rings[i][j];
            vertex.normal =
                vertex.normal == Vec3{0} ? axisY : glm::normalize(outward ? vertex.normal : -vertex.normal);
            // Upright paint catches more of the sun than it should, so that a fin shows its colours from
            // either side.
            vertex.normal = glm::normalize(vertex.normal + axisY * (skyward * std::abs(vertex.normal.x)));
            const std::uint32_t c = mesh.vertex(vertex);
            if (i == 0 || j == 0)
                continue;
            // Counts back one ring and one vertex, so vertices have to be added in turn, even
            // those that yield no triangle.
            const std::uint32_t a = c - width - 1;
            const auto triangle = [&](std::uint32_t from, std::uint32_t to) {
                outward ? mesh.triangle(a, from, to) : mesh.triangle(a, to, from);
            };
            const Vec3 first = rings[i - 1][j - 1].position;
            const Vec3 second = rings[i - 1][j].position;
            const Vec3 fourth = rings[i][j - 1].position;
            // Where a ring closes to a point, or repeats for a crease, there is nothing to cover.
            if (second != first && second != vertex.position)
                triangle(a + 1, c);
            if (fourth != first && fourth != vertex.position)
                triangle(c, c - 1);
        }
}

void revolve(MeshBuilder& mesh, Vec3 front, Vec3 size, std::span<const Hoop> hoops, int sides) {
    Rings rings;
    for (const Hoop& hoop : hoops) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const Vec2 round = -headingVector(360.0f * static_cast<float>(side) / static_cast<float>(sides));
            ring.push_back({.position = front + Vec3{round * hoop.radius, -hoop.aft} * size,
                            .colour = hoop.colour,
                            .gloss = hoop.gloss});
        }
    }
    skin(mesh, std::move(rings));
}

void aerofoil(MeshBuilder& mesh, const Aerofoil& foil, Detail detail, Colour colour, const Mapping& mapping) {
    // A last chord without thickness is left out except up close. The foil must not be empty.
    const std::size_t count =
        detail == Detail::near || foil.back().thickness > 0 ? foil.size() : foil.size() - 1;
    Rings rings;
    for (std::size_t i = 0; i < count; ++i) {
        // Runs between the neighbours on either side, or from the chord itself at an end. It needs
        // some extent in x or y, or `up` would have no direction.
        const Vec3 along = foil[std::min(i + 1, count - 1)].leadingEdge - foil[i ? i - 1 : 0].leadingEdge;
        // A wing's root is cut square, to meet its mirror image.
        const bool atRoot = foil[i].leadingEdge.x == 0 && along.x != 0;
        // Thickness is laid square to the run of the chords: along +x, as in a flat wing, `up` is
        // +y; along +y, as in an upright fin, it is -x.
        const Vec3 up = atRoot ? axisY : glm::normalize(Vec3{-along.y, along.x, 0});
        auto& ring = rings.emplace_back();
        for (const Vec2 point : profile(detail)) {
            const Vec3 position = foil[i].at(point.x) + up * (point.y * foil[i].thickness * foil[i].length);
            ring.push_back({.position = position,
                            .colour = colour,
                            .uv = mapping ? mapping(position, point.x) : Vec2{0},
                            .gloss = finish::paintGloss});
        }
    }
    skin(mesh, std::move(rings));
}

} // namespace zv
