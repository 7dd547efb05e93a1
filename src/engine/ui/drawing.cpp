/*
 * Keeps figures as points and replays them through the painter in the order they were added.
 * Triangles are worked out once, when a polygon is added, while the fit of `view` to the rectangle
 * is found anew at each paint. A figure without triangles counts as a stroke.
 */
#include "engine/ui/drawing.h"

#include "engine/ui/painter.h"

namespace zv {
namespace {

// The smaller ratio lets the whole view fit: 100 by 50 shown in 300 by 100 gives min(3, 2) = 2.
float scaleToFit(Area view, Vec2 size) {
    return std::min(size.x / view.size.x, size.y / view.size.y);
}

/// Circles that are a larger share of the view need more corners.
int cornersFor(float radius, Area view) {
    // A radius of a quarter of the view's shorter side gives 120 * 0.5 = 60 corners.
    return static_cast<int>(
        std::clamp(120 * std::sqrt(radius / std::min(view.size.x, view.size.y)), 12.0f, 96.0f));
}

} // namespace

void Drawing::fill(Outline polygon, Colour colour) {
    std::vector<std::uint32_t> triangles = triangulate(polygon);
    // An outline that yields no triangles is dropped, since `paint` would take it for a stroke.
    if (!triangles.empty())
        figures_.push_back(
            {.points = std::move(polygon), .colour = colour, .triangles = std::move(triangles)});
}

void Drawing::stroke(Outline line, float width, Colour colour, bool closed) {
    figures_.push_back({.points = std::move(line), .colour = colour, .width = width, .closed = closed});
}

void Drawing::disc(Vec2 centre, float radius, Colour colour) {
    fill(circleOutline(centre, radius, cornersFor(radius, view)), colour);
}

void Drawing::ring(Vec2 centre, float radius, float width, Colour colour) {
    stroke(circleOutline(centre, radius, cornersFor(radius, view)), width, colour, true);
}

Vec2 Drawing::place(Vec2 point) const {
    return rect().local().centre() + (point - view.centre()) * scaleToFit(view, rect().size());
}

void Drawing::paint(Painter& painter) const {
    const Vec2 centre = rect().local().centre() * painter.stretch();
    // A mirrored widget has a negative stretch, so the size takes its absolute value to keep the
    // scale positive.
    const float scale = scaleToFit(view, rect().size() * glm::abs(painter.stretch()));
    Outline points;
    for (const Figure& figure : figures_) {
        points.clear();
        for (const Vec2 point : figure.points)
            points.push_back(centre + (point - view.centre()) * scale);
        if (figure.triangles.empty())
            painter.stroke(points, figure.width * scale, figure.colour * tint, figure.closed);
        else
            painter.fill(points, {figure.colour * tint}, figure.triangles);
    }
}

} // namespace zv
