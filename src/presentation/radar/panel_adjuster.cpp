/*
 * Tells a tap from a drag by how far the pointer is from where it was pressed. The grip notes the
 * press, OnDrag moves the window once the pointer has strayed, and pointerUp switches the size
 * after a tap. Subclasses say which size state in Main to flip.
 */
#include "presentation/radar/panel_adjuster.h"

#include "engine/log.h"
#include "engine/store.h"
#include "engine/ui/rect.h"
#include "shift/main.h"

namespace zv {
namespace {

constexpr float tapPixels = 10;
constexpr float largeSide = 300;
constexpr float smallSide = 200;

template <class Size>
bool flipToLarge(Size& size) {
    size = size == Size::Small ? Size::Large : Size::Small;
    return size == Size::Large;
}

} // namespace

void PanelAdjuster::start() {
    grip_ = WindowGrip{object()};
}

void PanelAdjuster::pointerDown() {
    grip_.press();
}

void PanelAdjuster::OnDrag() {
    if (!grip_.strayed(tapPixels))
        return;
    const Vec2 place = grip_.carriedTo();
    transform().setPosition({place, 0});
    log::debug("{} {}", place.x, place.y);
}

void PanelAdjuster::pointerUp() {
    // A refused release changes neither size nor store.
    if (!grip_.release())
        return;
    if (!grip_.strayed(tapPixels)) {
        const bool large = toggleSize(*Main::instance);
        object().require<Rect>().setSize(Vec2{large ? largeSide : smallSide});
        store().setInt(keys_.size, large ? 1 : 0);
    }
    // The place is stored after a tap as well, so a saved size has a saved place beside it.
    store().setFloat(keys_.x, transform().position().x);
    store().setFloat(keys_.y, transform().position().y);
    store().setInt(keys_.previouslySaved, 1);
}

bool AdjustRadar::toggleSize(Main& main) const {
    return flipToLarge(main.radarSize);
}

bool AdjustASDE::toggleSize(Main& main) const {
    return flipToLarge(main.aSDESize);
}

} // namespace zv
