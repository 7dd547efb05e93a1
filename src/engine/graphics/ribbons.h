/// Strips that are drawn through points in the world: trails and lines. Each shows only while it is enabled.
#pragma once

#include "engine/colour.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/roster.h"

#include <array>
#include <deque>

namespace zv {

class BillboardBrush;

/// A level strip left behind by a moving object, as a wake is.
class Trail : public Component, public Roster<Trail> {
public:
    /// Seconds of the game clock for which a point stays.
    float time = 2;
    float startWidth = 1;
    float endWidth = 1;
    Colour startColour{};
    Colour endColour{1, 1, 1, 0};

    /// Moves on by one step. `Graphics` calls it.
    void advance();
    void paint(BillboardBrush& brush) const;

private:
    struct Point {
        Vec3 position;
        double laidAt;
        /// Along the trail, from where it began.
        float travelled;
    };

    /// Oldest first. The last one keeps up with the object.
    std::deque<Point> points_;
};

/// A straight line that faces the camera.
class Line : public Component, public Roster<Line> {
public:
    std::array<Vec3, 2> points{};
    float startWidth = 1;
    float endWidth = 1;
    Colour colour{};

    void paint(BillboardBrush& brush) const;
};

} // namespace zv
