/// Turns a widget's shapes into the overlay's triangles, with feathered edges, tinted and clipped.
///
/// Shapes are given in the widget's frame: its pivot is the origin and its axes are the widget's own, but the
/// unit is one pixel of the window.
#pragma once

#include "engine/geometry.h"
#include "engine/graphics/overlay.h"
#include "engine/screen.h"
#include "engine/transform.h"

#include <span>
#include <vector>

namespace zv {

/// What a shape is filled with.
struct Fill {
    Colour colour{};
    /// Tints it from white at the top of `area` to this at the bottom.
    Colour shade{};
    /// Spread over `area`.
    Sprite picture{};
    Area area{{0, 0}, {1, 1}};
};

class Painter {
public:
    /// Empties the overlay.
    Painter(Overlay& overlay, float windowPixelsPerScreenPixel);

    /// Multiplies every colour.
    Colour tint;

    void enter(const Transform& widget);

    /// Pixels to a layout unit: along each axis, and for things that must not be stretched.
    Vec2 stretch() const { return stretch_; }
    float unit() const { return std::min(std::abs(stretch_.x), std::abs(stretch_.y)); }
    /// While it is, whole coordinates are the edges of pixels.
    bool upright() const { return axis_ == Vec2{1, 0}; }
    /// From layout units to the frame.
    Area framed(Area local) const;

    /// A convex polygon needs no `triangles`.
    void fill(std::span<const Vec2> polygon, const Fill& with, std::span<const std::uint32_t> triangles = {});
    void stroke(std::span<const Vec2> line, float width, Colour colour, bool closed);
    /// Fades outward from an anticlockwise polygon's edge, and leaves its inside alone.
    void glow(std::span<const Vec2> polygon, float size, Colour colour);
    /// A piece of the font atlas.
    void stamp(Area area, Vec2 uvTopLeft, Vec2 uvBottomRight, Colour colour);

    /// Until the matching `popClip`, nothing is painted outside this convex, anticlockwise polygon.
    void pushClip(std::span<const Vec2> polygon);
    void popClip() { clips_.pop_back(); }

private:
    /// One line of vertices that runs beside an outline.
    struct Rail {
        float offset;
        float opacity;
    };
    struct Clip {
        Outline polygon;
        /// A disc that lies wholly inside, which lets most triangles pass untested.
        Vec2 centre;
        float safeRadius;

        /// And one that holds all of it.
        float outerRadius = 0;

        bool holds(Vec2 point) const;
        /// A quick test of an upright box. False does not mean that the two meet.
        bool misses(Vec2 least, Vec2 most) const;
    };

    Vec2 toWindow(Vec2 point) const { return origin_ + axis_ * point.x - rightOf(axis_) * point.y; }
    void use(const Sprite& picture);
    std::uint32_t vertex(Vec2 point, Vec2 uv, Colour colour);
    /// Returns the first vertex; each corner has one for each rail.
    std::uint32_t rails(std::span<const Vec2> line, bool closed, std::span<const Rail> across,
                        const Fill& with);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void clipTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void emit(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Overlay& overlay_;
    float pixelRatio_;
    Sprite atlas_;
    Vec2 solidUv_;
    Vec2 origin_{0};
    Vec2 axis_{1, 0};
    Vec2 stretch_{1};
    std::vector<Clip> clips_;
    std::vector<Overlay::Vertex> piece_;
    std::vector<Overlay::Vertex> trimmed_;
};

/// Anticlockwise, with as many corners as it needs to look smooth. The radius is held to half the shorter
/// side.
Outline roundedRectangle(Area pixels, float radius);

} // namespace zv
