/*
 * Draws flat strips: trails that objects leave behind them, and straight lines between two points.
 * A trail gathers points as it advances with the game clock, and drops them from the front as they
 * grow too old. Painting reads those points without changing them, turns each into a level rung
 * across the path, and joins neighbouring rungs.
 */
#include "engine/graphics/ribbons.h"

#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/graphics/atlases.h"
#include "engine/graphics/billboard_brush.h"
#include "engine/transform.h"

#include <optional>

namespace zv {
namespace {

/// Between a trail's points.
constexpr float spacing = 4;
/// An object that goes farther than this in a step was put somewhere else, and starts a new trail.
constexpr float longestStride = 300;
/// The foam's picture runs to and fro along a trail, once each way in this distance.
constexpr float foamPeriod = 120;

// Goes from 0.9 at the start to 0.1 after 60 units and back to 0.9 at 120, so the picture never
// jumps where it repeats.
float foamRow(float travelled) {
    return lerp(0.1f, 0.9f, std::abs(2 * glm::fract(travelled / foamPeriod) - 1));
}

} // namespace

void Trail::advance() {
    if (!live()) {
        points_.clear();
        return;
    }
    const Vec3 here = transform().position();
    const double now = gameClock().preciseTime();
    while (!points_.empty() && now - points_.front().laidAt > time)
        points_.pop_front();
    if (!points_.empty() && glm::distance(points_.back().position, here) > longestStride)
        points_.clear();

    // Measured before the last point may be dropped, so the foam does not slide along the trail.
    const float travelled =
        points_.empty() ? 0 : points_.back().travelled + glm::distance(points_.back().position, here);
    // The last point is a loose tip that follows the object until it is at least `spacing` from
    // the one before. With points at 0 and 3, a move to 5 replaces the 3; a move to 6 then keeps
    // the 5.
    if (points_.size() >= 2 && points_.back().travelled - points_[points_.size() - 2].travelled < spacing)
        points_.pop_back();
    points_.push_back({here, now, travelled});
}

void Trail::paint(BillboardBrush& brush) const {
    const Colour light = colourOf(brush.lighting.inSun());
    std::optional<BillboardBrush::Rung> previous;
    for (std::size_t index = 0; index < points_.size(); ++index) {
        const Point& point = points_[index];
        const Vec3 behind = points_[index > 0 ? index - 1 : 0].position;
        const Vec3 ahead = points_[std::min(index + 1, points_.size() - 1)].position;
        const float life =
            static_cast<float>(gameClock().preciseTime() - point.laidAt) / std::max(time, 1e-3f);
        const float width = lerp(startWidth, endWidth, life);
        const BillboardBrush::Rung rung{
            point.position, atHeight(rightOf(directionOf(onMap(ahead - behind))), 0) * width / 2.0f,
            foamRow(point.travelled), Ink::plain(lerp(startColour, endColour, life) * light)};
        // The sphere reaches back to the previous point, so a strip is not lost when only its far
        // end is in view.
        if (previous && brush.viewpoint.sees({point.position, width + glm::distance(point.position, behind)}))
            brush.strip(*previous, rung, cellOf(Motif::foam));
        // Kept even when nothing was drawn, or the next strip would span the gap.
        previous = rung;
    }
}

void Line::paint(BillboardBrush& brush) const {
    // Halved because the strip extends to both sides of the line.
    const Vec3 across = brush.acrossLine(points[0], points[1] - points[0]) / 2.0f;
    const Ink ink = Ink::plain(colour);
    brush.strip({points[0], across * startWidth, 0.5f, ink}, {points[1], across * endWidth, 0.5f, ink},
                cellOf(Motif::bar, 1));
}

} // namespace zv
