/// Builds meshes from simple solids. Shapes take the builder's present colour, gloss and placement, so a
/// whole building or vehicle can be one mesh and one draw call.
#pragma once

#include "engine/geometry.h"
#include "engine/graphics/mesh.h"

#include <span>
#include <vector>

namespace zv {

class MeshBuilder {
public:
    /// Until it goes out of scope, shapes are scaled, turned and moved by this, within any placement before
    /// it.
    class [[nodiscard]] Placed {
    public:
        Placed(MeshBuilder& builder, Vec3 position, Vec3 eulerAngles = Vec3{0}, Vec3 scale = Vec3{1});
        Placed(const Placed&) = delete;
        Placed& operator=(const Placed&) = delete;
        ~Placed() { builder_.setPlacement(outer_); }

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };

    /// With soft edges, strips and rectangular floors become the strokes of a `Surface::marking`.
    enum class Edges { hard, soft };

    MeshBuilder() = default;
    explicit MeshBuilder(Edges edges) : edges_(edges) {}

    /// The colour and gloss of the shapes that follow.
    MeshBuilder& paint(Colour colour, float gloss = 0);

    /// For shapes of one's own. The vertex is placed, but keeps its own colour and gloss.
    std::uint32_t vertex(Vertex vertex);
    /// Takes the builder's colour and gloss.
    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2{0});
    /// Clockwise as seen from the front. A mirroring placement keeps that side in front.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// A flat convex face, clockwise as seen from the front.
    void face(std::span<const Vec3> corners);
    void face(std::initializer_list<Vec3> corners) { face(std::span{corners}); }

    void box(Vec3 centre, Vec3 size);
    /// A cylinder or a cone, smooth around and closed at both ends.
    void tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10);
    void ellipsoid(Vec3 centre, Vec3 radii, int sides = 10);
    /// Turns a profile of (radius, height) points, given from the bottom up, about the vertical through
    /// `base`.
    void lathe(Vec3 base, std::span<const Vec2> profile, int sides = 12);
    /// A smooth skin over closed rings of equally many points, each running clockwise as seen looking from
    /// the next ring back at it. Repeat a ring to make a crease.
    void loft(std::span<const std::vector<Vec3>> rings);

    /// A level polygon of the map, facing up.
    void floor(std::span<const Vec2> polygon, float height);
    /// The sides of an upright prism over a polygon of the map.
    void walls(std::span<const Vec2> polygon, float bottom, float top);
    /// Walls and a flat roof.
    void prism(std::span<const Vec2> polygon, float bottom, float top);
    /// A level strip along a line of the map, facing up.
    void strip(std::span<const Vec2> line, float width, float height, bool closed = false);

    void append(const Mesh& other);

    bool empty() const { return mesh_.indices.empty(); }
    /// Leaves the builder empty.
    SharedMesh finish();

private:
    void setPlacement(const Mat4& placement);
    void softenStrip(std::uint32_t first, bool closed);

    Edges edges_ = Edges::hard;
    Mesh mesh_;
    Rgba8 colour_;
    float gloss_ = 0;
    Mat4 placement_{1};
    Mat4 normalPlacement_{1};
    bool mirrored_ = false;
};

} // namespace zv
