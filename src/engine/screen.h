/// The screen that a scene is laid out for, in pixels from its bottom-left corner.
///
/// It keeps its size while a scene lives, since components lay out once. A resized window shows it scaled,
/// aspect kept, and the next scene takes the window's size, never below 1280x720.
#pragma once

#include "engine/facility.h"
#include "engine/math.h"

namespace zv {

/// An upright rectangle, from its bottom-left corner.
struct Area {
    Vec2 origin{0};
    Vec2 size{0};

    Vec2 centre() const { return origin + size / 2.0f; }
    Vec2 end() const { return origin + size; }
    bool contains(Vec2 p) const {
        return p.x >= origin.x && p.y >= origin.y && p.x <= end().x && p.y <= end().y;
    }
    /// Two that only touch do not.
    bool overlaps(const Area& other) const {
        return origin.x < other.end().x && other.origin.x < end().x && origin.y < other.end().y &&
               other.origin.y < end().y;
    }
    /// By this much on every side.
    Area widened(float rim) const { return {origin - rim, size + 2 * rim}; }
};

class Screen : public Facility<Screen> {
public:
    static constexpr int leastWidth = 1280;
    static constexpr int leastHeight = 720;

    explicit Screen(Int2 windowSize) : window_(windowSize), size_(sizeForNextScene()) {}

    int width() const { return size_.x; }
    int height() const { return size_.y; }
    Vec2 size() const { return size_; }

    /// How often the screen is drawn. Neither changes the number of steps.
    int targetFrameRate = 60;
    bool verticalSync = false;

    Int2 windowSize() const { return window_; }
    void setWindowSize(Int2 pixels) { window_ = glm::max(pixels, Int2{1}); }

    /// Where in the window the screen is shown, in whole pixels.
    Area areaInWindow() const;
    /// From window pixels (bottom-left origin) to screen pixels.
    Vec2 fromWindow(Vec2 windowPoint) const;

private:
    friend class Scenes;

    Int2 sizeForNextScene() const;

    Int2 window_;
    Int2 size_;
};

inline Screen& screen() {
    return Screen::instance();
}

} // namespace zv
