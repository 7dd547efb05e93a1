/// Makes its object's `Rect` answer the primary pointer. The topmost target under a press gets that press,
/// its drags and its release, so one without handlers simply shields what lies beneath. Components that poll
/// `input()` still see everything.
#pragma once

#include "engine/colour.h"
#include "engine/component.h"
#include "engine/math.h"

#include <functional>

namespace zv {

class PointerTarget : public Component {
public:
    std::function<void()> onPress;
    /// In every step in which the pointer moves, once it has left the place of the press.
    std::function<void()> onDrag;
    std::function<void()> onRelease;
    /// After `onRelease`, when the pointer is still on the target.
    std::function<void()> onClick;

    /// Above 0, the target is a disc of this many layout units about the pivot instead. Where such discs
    /// overlap, the nearest wins.
    float reach = 0;

    bool contains(Vec2 screenPoint) const;

    virtual void press() { call(onPress); }
    virtual void drag() { call(onDrag); }
    virtual void release() { call(onRelease); }
    virtual void click() { call(onClick); }

    /// Multiplies the colours of its object's widgets and all below it.
    virtual Colour tint() const { return {}; }

protected:
    static void call(const std::function<void()>& handler) {
        if (handler)
            handler();
    }
};

} // namespace zv
