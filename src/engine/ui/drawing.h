/// Line art: maps, diagrams and symbols that stay crisp at any size.
#pragma once

#include "engine/geometry.h"
#include "engine/ui/widget.h"

#include <vector>

namespace zv {

/// Figures are given in coordinates of their own, y up, and painted in the order given. `view` is fitted into
/// the rectangle, centred and with its aspect kept; put a `Mask` on the object to cut off what lies outside.
class Drawing : public Widget {
public:
    explicit Drawing(Area shown) : view(shown) {}

    Area view;
    Colour tint;

    void fill(Outline polygon, Colour colour);
    /// `width` is in the figures' coordinates. A line is never painted thinner than a pixel, only fainter.
    void stroke(Outline line, float width, Colour colour, bool closed = false);
    void disc(Vec2 centre, float radius, Colour colour);
    void ring(Vec2 centre, float radius, float width, Colour colour);

    /// Where a point of the figures lies in the object's own space, for placing labels.
    Vec2 place(Vec2 point) const;

    void paint(Painter& painter) const override;

private:
    struct Figure {
        Outline points;
        Colour colour;
        /// Of a filled figure.
        std::vector<std::uint32_t> triangles{};
        /// Of a stroked one.
        float width = 0;
        bool closed = true;
    };

    std::vector<Figure> figures_;
};

} // namespace zv
