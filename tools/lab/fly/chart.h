/// A picture of an airport's traffic: the airfield with the tracks on the ground, and beside it those in the
/// air.
#pragma once

#include "engine/picture.h"
#include "lab/fly/test_flight.h"

namespace zv::lab {

class Chart {
public:
    explicit Chart(const Airfield& airfield);

    void add(const FlightPlan& plan, const FlightRecord& record);
    /// Draws the failures on top of everything else.
    const Picture& finish();

private:
    /// One of the two maps.
    struct Panel {
        Vec2 corner; ///< Its top left, in pixels.
        Vec2 size;
        Vec2 centre; ///< In the scene.
        float scale; ///< Pixels for a unit.

        Vec2 pixel(Vec2 place) const { return corner + size / 2.0f + (place - centre) * Vec2{scale, -scale}; }
    };

    void drawGrid(const Panel& panel, float spacing);
    void drawAirfield(const Panel& panel, const Airfield& airfield);
    void drawNames(const Airfield& airfield);

    void line(const Panel& panel, Vec2 from, Vec2 to, float pixelsWide, Colour colour);
    void line(const Panel& panel, std::span<const Vec2> places, float pixelsWide, Colour colour);
    void fill(const Panel& panel, std::span<const Vec2> outline, Colour colour);
    void write(Vec2 pixel, std::string text, Colour colour);
    /// Blends in `colour` by the coverage that `shape` gives each pixel of a box.
    void paint(const Panel& panel, Vec2 low, Vec2 high, Colour colour, const auto& shape);

    Picture picture_;
    Panel ground_;
    Panel air_;
    std::vector<Vec2> failures_;
};

} // namespace zv::lab
