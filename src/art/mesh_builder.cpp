/*
 * Collects vertices and indices in one mesh, placing, painting and orienting each shape as it is
 * added. The solids break down into simpler shapes that end in vertex and triangle, where
 * placement and mirroring are applied, so a shape can work in its own unplaced coordinates. A
 * shape counts its indices from the number of vertices at its start, so nothing else may add
 * vertices in the middle of one. Finishing hands over the mesh but keeps the paint, edges and
 * placement.
 */
#include "art/mesh_builder.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <utility>

namespace zv {
namespace {

Vec3 unitOr(Vec3 direction, Vec3 fallback) {
    const float length = glm::length(direction);
    return length > 1e-9f ? direction / length : fallback;
}

// Matching opposite sides make a parallelogram, and diagonals of equal length make that a
// rectangle.
bool isRectangle(std::span<const Vec2> corners) {
    constexpr float slack = 0.02f;
    return corners.size() == 4 && glm::distance(corners[0] - corners[1], corners[3] - corners[2]) < slack &&
           std::abs(glm::distance(corners[0], corners[2]) - glm::distance(corners[1], corners[3])) < slack;
}

} // namespace

// The outer placement is saved before the new one replaces it, and the destructor puts it back, so
// nested placements must end in reverse order. A point is scaled, then turned, then moved, then
// placed by the outer one.
MeshBuilder::Placed::Placed(MeshBuilder& builder, Vec3 position, Vec3 eulerAngles, Vec3 scale)
    : builder_(builder), outer_(builder.placement_) {
    builder.setPlacement(
        glm::scale(glm::translate(outer_, position) * glm::mat4_cast(fromEuler(eulerAngles)), scale));
}

void MeshBuilder::setPlacement(const Mat4& placement) {
    placement_ = placement;
    const Vec3 x{placement[0]};
    const Vec3 y{placement[1]};
    const Vec3 z{placement[2]};
    // A negative determinant means that the placement mirrors. It also reverses the cofactors,
    // which the factor of -1 below undoes: a scale of (-1, 1, 1) sends a normal pointing right to
    // the left and leaves one pointing up as it is.
    mirrored_ = glm::dot(glm::cross(x, y), z) < 0;
    // The cofactors turn normals as the inverse transpose does, and exist for a flattening placement too.
    normalPlacement_ =
        Mat4{glm::mat3{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)} * (mirrored_ ? -1.0f : 1.0f)};
}

MeshBuilder& MeshBuilder::paint(Colour colour, float gloss) {
    colour_ = colour;
    gloss_ = gloss;
    return *this;
}

std::uint32_t MeshBuilder::vertex(Vertex vertex) {
    vertex.position = Vec3{placement_ * Vec4{vertex.position, 1}};
    // Scaling changes a normal's length, so it is made unit here, and callers may pass one of any
    // length. One of zero length becomes straight up.
    vertex.normal = unitOr(Vec3{normalPlacement_ * Vec4{vertex.normal, 0}}, axisY);
    mesh_.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    return vertex({position, normal, colour_, uv, gloss_});
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, mirrored_ ? c : b, mirrored_ ? b : c});
}

void MeshBuilder::face(std::span<const Vec3> corners) {
    // Summing over the fan weighs each triangle by its area, so one with no area does not spoil
    // the normal.
    Vec3 normal{0};
    for (std::size_t i = 2; i < corners.size(); ++i)
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vec3 corner : corners)
        vertex(corner, normal);
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        triangle(first, first + i - 1, first + i);
}

void MeshBuilder::box(Vec3 centre, Vec3 size) {
    const std::array axes{axisX * size / 2.0f, axisY * size / 2.0f, axisZ * size / 2.0f};
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 middle = centre + axes[axis] * side;
            // Reversing u with the side keeps u cross v pointing outward, and so both opposite
            // faces wound clockwise.
            const Vec3 u = axes[(axis + 1) % 3] * side;
            const Vec3 v = axes[(axis + 2) % 3];
            face({middle - u - v, middle + u - v, middle + u + v, middle - u + v});
        }
    }
}

void MeshBuilder::tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Placed along{*this, from, toEuler(lookRotation(to - from) * aboutAxis(axisX, 90))};
    const Vec2 foot{fromRadius, 0};
    const Vec2 head{toRadius, glm::distance(from, to)};
    // Each end is a lathe of its own, so that its rim shares no vertices with the side and keeps a
    // sharp edge. A radius of 0 is a cone's tip and needs no end.
    if (fromRadius > 0)
        lathe(Vec3{0}, std::array{Vec2{0}, foot}, sides);
    lathe(Vec3{0}, std::array{foot, head}, sides);
    if (toRadius > 0)
        lathe(Vec3{0}, std::array{head, Vec2{0, head.y}}, sides);
}

void MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    const int bands = std::max(sides / 2, 2);
    // Half the outline of a unit circle, which the placement stretches to the radii. The poles are
    // written out so that their radius is exactly 0, which lathe tests for.
    Outline profile{{0, -1}};
    for (int band = 1; band < bands; ++band)
        profile.push_back(headingVector(180 - 180 * static_cast<float>(band) / static_cast<float>(bands)));
    profile.emplace_back(0, 1);
    const Placed squashed{*this, centre, Vec3{0}, radii};
    lathe(Vec3{0}, profile, sides);
}

void MeshBuilder::lathe(Vec3 base, std::span<const Vec2> profile, int sides) {
    const Outline outward = mitres(profile, false);
    const auto around = static_cast<std::uint32_t>(sides);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    const Outline spokes = circleOutline(Vec2{0}, 1, sides);
    for (std::size_t i = 0; i < profile.size(); ++i)
        for (const Vec2 spoke : spokes)
            vertex(base + atHeight(spoke * profile[i].x, profile[i].y),
                   atHeight(spoke * outward[i].x, outward[i].y));

    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        if (profile[i] == profile[i + 1])
            continue;
        // Where a ring has radius 0 its points coincide, and the triangle with an edge along that
        // ring is left out.
        for (std::uint32_t side = 0; side < around; ++side) {
            const std::uint32_t here = first + i * around + side;
            const std::uint32_t next = first + i * around + (side + 1) % around;
            if (profile[i].x > 0)
                triangle(here, here + around, next);
            if (profile[i + 1].x > 0)
                triangle(next, here + around, next + around);
        }
    }
}

void MeshBuilder::loft(std::span<const std::vector<Vec3>> rings) {
    if (rings.size() < 2)
        return;
    const auto around = static_cast<std::uint32_t>(rings.front().size());
    std::vector<Vec3> points;
    for (const std::vector<Vec3>& ring : rings)
        points.insert(points.end(), ring.begin(), ring.end());

    std::vector<Vec3> normals(points.size(), Vec3{0});
    // The vertices are added last, once every face has given its share to their normals, so the
    // triangles until then name indices that do not exist yet.
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::uint32_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (std::uint32_t i = 0; i < around; ++i) {
            const std::uint32_t a = ring * around + i;
            const std::uint32_t b = ring * around + (i + 1) % around;
            const std::uint32_t c = b + around;
            const std::uint32_t d = a + around;
            // Unit length lets small and large faces count alike. A face between a ring and its
            // repeat comes out as zero and is skipped, so the two rings keep separate normals and
            // the skin creases there.
            const Vec3 normal = unitOr(glm::cross(points[c] - points[a], points[d] - points[b]), Vec3{0});
            if (normal == Vec3{0})
                continue;
            for (const std::uint32_t corner : {a, b, c, d})
                normals[corner] += normal;
            if (points[a] != points[b])
                triangle(first + a, first + b, first + c);
            if (points[c] != points[d])
                triangle(first + a, first + c, first + d);
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        vertex(points[i], normals[i]);
}

void MeshBuilder::floor(std::span<const Vec2> polygon, float height) {
    // Corners (0, 0), (10, 0), (10, 40) and (0, 40) become a line from (5, 0) to (5, 40) with a
    // width of 10.
    if (edges_ == Edges::soft && isRectangle(polygon)) {
        strip(std::array{(polygon[0] + polygon[1]) / 2.0f, (polygon[2] + polygon[3]) / 2.0f},
              glm::distance(polygon[0], polygon[1]), height);
        return;
    }
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vec2 corner : polygon)
        vertex(atHeight(corner, height), axisY);
    const std::vector<std::uint32_t> corners = triangulate(polygon);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        triangle(first + corners[i], first + corners[i + 2], first + corners[i + 1]);
}

void MeshBuilder::walls(std::span<const Vec2> polygon, float bottom, float top) {
    const bool anticlockwise = signedArea(polygon) > 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 left = polygon[i];
        Vec2 right = polygon[(i + 1) % polygon.size()];
        // Makes left and right those seen from outside, so that the walls of a clockwise polygon
        // face outward too.
        if (!anticlockwise)
            std::swap(left, right);
        face({atHeight(left, bottom), atHeight(left, top), atHeight(right, top), atHeight(right, bottom)});
    }
}

void MeshBuilder::prism(std::span<const Vec2> polygon, float bottom, float top) {
    walls(polygon, bottom, top);
    floor(polygon, top);
}

void MeshBuilder::strip(std::span<const Vec2> line, float width, float height, bool closed) {
    if (line.size() < 2)
        return;
    const Outline right = mitres(line, closed);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    const auto corners = static_cast<std::uint32_t>(line.size());
    for (std::uint32_t i = 0; i < corners; ++i)
        for (const float side : {-0.5f, 0.5f})
            vertex(atHeight(line[i] + right[i] * (side * width), height), axisY);
    // Vertices lie in pairs, left then right. Three points give two pieces, or three if closed,
    // the last of which ends at the first pair.
    for (std::uint32_t i = 0; i < (closed ? corners : corners - 1); ++i) {
        const std::uint32_t here = first + 2 * i;
        const std::uint32_t next = first + 2 * (i + 1 == corners ? 0 : i + 1);
        triangle(here, next, next + 1);
        triangle(here, next + 1, here + 1);
    }
    if (edges_ == Edges::soft)
        softenStrip(first, closed);
}

// Must run straight after the strip's vertices are added, as it takes every vertex from first to
// the end of the mesh for its own.
void MeshBuilder::softenStrip(std::uint32_t first, bool closed) {
    const auto sides = std::span{mesh_.vertices}.subspan(first);
    const auto middle = [&](std::size_t left) {
        return (sides[left].position + sides[left + 1].position) / 2.0f;
    };
    std::vector<float> along{0};
    for (std::size_t left = 2; left < sides.size(); left += 2)
        along.push_back(along.back() + glm::distance(middle(left - 2), middle(left)));
    const float halfLength = std::max(along.back() / 2, 1e-3f);

    const float toRight = mirrored_ ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const std::size_t left = i - i % 2;
        const Vec3 right = (sides[left + 1].position - middle(left)) * toRight;
        // No longer a direction but measurements: half the width as a vector across the strip in x
        // and z, and half the length in y. It is written straight into the mesh because vertex
        // would make it unit.
        sides[i].normal = {right.x, halfLength, right.z};
        // Both run from -1 to 1, so a straight strip 40 long has -1 and 1 at its ends. A closed
        // one has no ends and stays at 0 along its length.
        sides[i].uv = {i == left ? -toRight : toRight, closed ? 0 : along[i / 2] / halfLength - 1};
    }
}

void MeshBuilder::append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vertex& each : other.vertices)
        vertex(each);
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3)
        triangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
}

SharedMesh MeshBuilder::finish() {
    return share(std::exchange(mesh_, {}));
}

} // namespace zv
