/*
 * Lays a canvas over the screen, and tests points against a mask with rounded corners.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/rect.h"

namespace zv {

float Canvas::scaleToFit(Vec2 layoutSize) {
    const Vec2 scale = screen().size() / layoutSize;
    return std::min(scale.x, scale.y);
}

void Canvas::awake() {
    // At 2 pixels per unit, a width of 1280 pixels becomes 640 units, scaled by 2 below.
    object().add<Rect>(Layout{.size = screen().size() / pixelsPerUnit_});
    transform().setPosition({screen().size() / 2.0f, 0});
    transform().setRotation(noRotation);
    transform().setLocalScale(Vec3{pixelsPerUnit_});
}

bool Mask::contains(Vec2 screenPoint) const {
    const Rect& rect = object().require<Rect>();
    const Area area = rect.local();
    const float radius = std::min({cornerRadius, area.size.x / 2, area.size.y / 2});
    const Vec2 fromCentre = glm::abs(Vec2{transform().toLocal({screenPoint, 0})} - area.centre());
    // In a 100x100 area with radius 10, a point 48 from the centre on both axes is 8 into the
    // corner each way; the length, 11.3, puts it outside.
    const Vec2 intoCorner = glm::max(fromCentre - (area.size / 2.0f - radius), 0.0f);
    return rect.contains(screenPoint) && glm::length(intoCorner) <= radius;
}

} // namespace zv
