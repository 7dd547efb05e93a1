/// Runs the interface: hands the pointer to its targets, and paints the canvases.
#pragma once

#include "engine/facility.h"
#include "engine/graphics/overlay.h"
#include "engine/ui/pointer_target.h"

namespace zv {

class Widgets : public Facility<Widgets> {
public:
    /// The target that a press at this point would reach, or null.
    PointerTarget* targetAt(Vec2 screenPoint) const;

    /// The target that holds the pointer, from the step of the press to that of the release, both included.
    PointerTarget* pressed() const { return pressed_.get(); }
    /// The target under the mouse when the canvases were last painted.
    PointerTarget* hovered() const { return hovered_.get(); }

    void dispatchPointer();
    const Overlay& paint();

private:
    Ref<PointerTarget> pressed_;
    Ref<PointerTarget> hovered_;
    Vec2 lastPoint_{0};
    bool dragging_ = false;
    Overlay overlay_;
};

inline Widgets& widgets() {
    return Widgets::instance();
}

} // namespace zv
