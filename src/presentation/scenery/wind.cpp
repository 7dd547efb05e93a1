#include "presentation/scenery/wind.h"

#include "engine/transform.h"

#include <algorithm>

namespace zv {
namespace {

// Degrees a step.
constexpr float gust = 0.1f;
constexpr float fastestSwing = 0.4f;
constexpr float rebound = 0.1f;
constexpr float nod = 0.2f;

constexpr float mostBend = 8;

} // namespace

void Wind::setParams(float mx, float dir, float mn) {
    constexpr float fullTurn = 360;
    // Unwrapped, the top of a range across north would pin the sock there, off the wind, for the whole shift.
    max_ = mx < mn ? mx + fullTurn : mx;
    direction_ = dir;
    min_ = mn;
}

void Wind::update() {
    const float change = directionChange_ + gusts_.range(-gust, gust);
    direction_ += change;
    directionChange_ = std::clamp(change, -fastestSwing, fastestSwing);
    bend_ = std::clamp(bend_ + gusts_.range(-nod, nod), 0.0f, mostBend);

    if (direction_ < min_) {
        direction_ = min_;
        directionChange_ = rebound;
    }
    if (direction_ > max_) {
        direction_ = max_;
        directionChange_ = -rebound;
    }
    transform().setLocalEulerAngles({bend_, direction_, transform().localEulerAngles().z});
}

} // namespace zv
