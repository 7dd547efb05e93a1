/// The frame of a radar: a square panel that the player drags about and resizes by its corner handle, and
/// that keeps its place and size from one shift to the next.
///
/// Its position is its centre in screen pixels, and its size is in its own units.
#pragma once

#include "engine/ui/rect.h"
#include "presentation/radar/window_grip.h"

#include <string_view>

namespace zv {

class RadarWindow : public Component {
public:
    /// Where the geometry is kept in the store.
    struct Keys {
        std::string_view previouslySaved, x, y, width, height, resolution;
    };

    /// Any smaller, and neighbouring targets could not be told apart.
    static constexpr float leastSide = 200;

    /// Set by the scene, and kept at the panel's place and size. It does not turn with the panel, so the
    /// corner handle, anchored to its top left, stays where the player left it.
    Ref<Rect> bg;
    /// Set by the scene: of the round face that the player sees, on a panel of standard width.
    float faceRadius = 0;

    float width() const { return rt_->size().x; }

    // The press, drag and release of the panel.
    void down_radar();
    void drag_radar();
    void up_radar();

    // The same of the corner handle.
    void down_tl();
    void drag_tl();
    void up_tl() { up_radar(); }

protected:
    explicit RadarWindow(const Keys& keys) : keys_(keys) {}

    void start() override;
    /// The player has changed the panel's size.
    virtual void resized() = 0;

private:
    void restoreGeometry();
    void saveGeometry() const;
    void place(Vec2 centre);
    void resize(Vec2 size);
    void growInwards(float side);
    bool inDeadZone();

    Keys keys_;
    Ref<Rect> rt_;
    WindowGrip grip_;
    /// The width from which a resize counts.
    float scaleDown_ = 0;
    /// The panel stays put until the pointer has left the dead zone.
    bool sticky_ = false;
};

} // namespace zv
