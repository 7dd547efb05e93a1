/*
 * Fits the screen to the window: it picks a size for the next scene, and maps window points back
 * through the area where the screen is shown.
 */
#include "engine/screen.h"

namespace zv {

Int2 Screen::sizeForNextScene() const {
    // A sliver of a window is letterboxed rather than laid out for.
    constexpr float widest = 4;
    const Vec2 window{window_};
    const Vec2 shape = glm::min(window, Vec2{window.y, window.x} * widest);
    // A 1000x500 window needs an enlargement of 1.44, which gives 1440x720.
    const float enlargement = std::max({1.0f, leastWidth / shape.x, leastHeight / shape.y});
    return glm::round(shape * enlargement);
}

Area Screen::areaInWindow() const {
    const Vec2 window{window_};
    const float scale = std::min(window.x / size().x, window.y / size().y);
    // At least one pixel each way, since `fromWindow` divides by it.
    const Vec2 shown = glm::max(glm::round(size() * scale), Vec2{1});
    return {glm::floor((window - shown) / 2.0f), shown};
}

Vec2 Screen::fromWindow(Vec2 windowPoint) const {
    const Area shown = areaInWindow();
    return (windowPoint - shown.origin) * size() / shown.size;
}

} // namespace zv
