#include "presentation/radar/radar_window.h"

#include "engine/store.h"
#include "presentation/radar/calibration.h"

namespace zv {
namespace {

constexpr float deadZonePixels = 35;
constexpr float growthPerPixel = 0.2f;

} // namespace

void RadarWindow::start() {
    rt_ = object().require<Rect>();
    grip_ = WindowGrip{object()};
    if (store().getFloat(keys_.previouslySaved) == 1)
        restoreGeometry();
    scaleDown_ = width();

    saveGeometry();
    store().setFloat(keys_.previouslySaved, 1);
    store().setFloat(keys_.resolution, screen().size().x);
}

void RadarWindow::down_radar() {
    grip_.press();
}

void RadarWindow::drag_radar() {
    if (inDeadZone())
        return;
    place(glm::clamp(grip_.carriedTo(), Vec2{0}, screen().size()));
    saveGeometry();
}

void RadarWindow::up_radar() {
    if (grip_.release())
        sticky_ = true;
}

void RadarWindow::down_tl() {
    if (grip_.press())
        scaleDown_ = width();
}

void RadarWindow::drag_tl() {
    if (inDeadZone())
        return;
    const Vec2 travel = grip_.travel();
    growInwards(std::max(scaleDown_ + (travel.y - travel.x) * growthPerPixel, leastSide));
    saveGeometry();
    resized();
}

/// Geometry that would leave the panel out of sight, too small to use or larger than the screen is passed
/// over. The comparisons are written so that a number that is no number fails them.
void RadarWindow::restoreGeometry() {
    const float ratio = screen().size().x / store().getFloat(keys_.resolution);
    const Vec2 centre = Vec2{store().getFloat(keys_.x), store().getFloat(keys_.y)} * ratio;
    const Vec2 size{store().getFloat(keys_.width), store().getFloat(keys_.height)};

    const bool inSight = Area{.size = screen().size()}.contains(centre);
    const bool fits = size.x >= leastSide && size.x * transform().scale().x <= screen().size().x;
    if (inSight && fits && size.y == size.x) {
        place(centre);
        resize(size);
    }
}

void RadarWindow::saveGeometry() const {
    store().setFloat(keys_.x, transform().position().x);
    store().setFloat(keys_.y, transform().position().y);
    store().setFloat(keys_.width, rt_->size().x);
    store().setFloat(keys_.height, rt_->size().y);
}

void RadarWindow::place(Vec2 centre) {
    transform().setPosition({centre, 0});
    bg->transform().setPosition({centre, 0});
}

void RadarWindow::resize(Vec2 size) {
    rt_->setSize(size);
    bg->setSize(size);
}

/// A face that meets an edge of the screen as it grows is pushed back by it, and none outgrows the screen.
void RadarWindow::growInwards(float side) {
    const float radiusPerSide = faceRadius / standardRadarWidth * transform().scale().x;
    side = std::min(side, screen().size().y / 2 / radiusPerSide);
    const Vec2 radius{side * radiusPerSide};
    const Vec2 growth{std::max(side - width(), 0.0f) * radiusPerSide};
    const Vec2 centre{transform().position()};
    const Vec2 wayIn = glm::min(glm::max(centre, radius), screen().size() - radius) - centre;
    place(centre + glm::clamp(wayIn, -growth, growth));
    resize(Vec2{side});
}

bool RadarWindow::inDeadZone() {
    if (grip_.strayed(deadZonePixels))
        sticky_ = false;
    return sticky_;
}

} // namespace zv
