#include "engine/ui/canvas.h"

#include "engine/ui/rect.h"

namespace zv {

float Canvas::scaleToFit(Vec2 layoutSize) {
    const Vec2 scale = screen().size() / layoutSize;
    return std::min(scale.x, scale.y);
}

void Canvas::awake() {
    object().add<Rect>(Layout{.size = screen().size() / pixelsPerUnit_});
    transform().setPosition({screen().size() / 2.0f, 0});
    transform().setRotation(noRotation);
    transform().setLocalScale(Vec3{pixelsPerUnit_});
}

} // namespace zv
