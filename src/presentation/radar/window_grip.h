/// The player's hold on a window that can be dragged about the screen. While it lasts the view cameras stand
/// still. Positions are screen pixels.
#pragma once

#include "engine/object.h"

namespace zv {

class Main;

class WindowGrip {
public:
    WindowGrip() = default;
    /// Finds the scene's `Main`.
    explicit WindowGrip(Object& window);

    /// Both are refused, and answer false, while a popup or the camera drawer has the pointer.
    bool press();
    bool release();

    /// How far the pointer has come since the press.
    Vec2 travel() const;
    /// Whether that is more than `pixels` along either axis.
    bool strayed(float pixels) const;
    /// Where the window stands if it has come with the pointer.
    Vec2 carriedTo() const;

private:
    bool refused() const;

    Ref<Object> window_;
    Ref<Main> main_;
    Vec2 mouseDownPoint_{0};
    Vec2 localMouseDown_{0};
};

} // namespace zv
