/*
 * Walks the live canvases twice over: once to find the target under the pointer, once to paint.
 * Both walks take the canvases in the same order and an object before its children, so what is
 * painted later also tends to win the pointer. `dispatchPointer` turns the state of the primary
 * button into press, drag, release and click for the one target held in `pressed_`.
 */
#include "engine/ui/widgets.h"

#include "engine/input.h"
#include "engine/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"
#include "engine/ui/painter.h"
#include "engine/ui/widget.h"

namespace zv {
namespace {

/// Pixels that a press may wander and still be no drag.
constexpr float dragThreshold = 5;

std::vector<const Canvas*> liveCanvases() {
    std::vector<const Canvas*> live;
    Canvas::forEach([&](const Canvas& canvas) {
        if (canvas.live())
            live.push_back(&canvas);
    });
    // Stable, so canvases of equal order keep the same sequence for painting and for pointing.
    std::ranges::stable_sort(live, {}, &Canvas::order);
    return live;
}

template <class T>
T* enabledOn(const Object& object) {
    T* component = object.get<T>();
    return component && component->enabled() ? component : nullptr;
}

bool beats(const PointerTarget& upper, const PointerTarget* lower, Vec2 point) {
    const auto distance = [point](const PointerTarget& target) {
        return glm::distance(Vec2{target.transform().position()}, point);
    };
    // The later target wins, unless both have a positive `reach`; then the one whose position is
    // nearer to the point does. With the upper 12 away and the lower 5, the lower stays.
    return !lower || upper.reach <= 0 || lower->reach <= 0 || distance(upper) <= distance(*lower);
}

void findTarget(const Object& object, Vec2 point, PointerTarget*& found) {
    if (!object.active())
        return;
    // A mask that misses the point shuts out its own object and everything below it.
    if (const auto* mask = enabledOn<Mask>(object); mask && !mask->contains(point))
        return;
    if (auto* target = enabledOn<PointerTarget>(object);
        target && target->contains(point) && beats(*target, found, point))
        found = target;
    for (const Object& child : object.children())
        findTarget(child, point, found);
}

void paintObject(const Object& object, Painter& painter, Colour tint) {
    if (!object.active())
        return;
    if (const auto* group = enabledOn<CanvasGroup>(object))
        tint.a *= group->alpha;
    // The tint is passed on by value, so it colours the children too but never the siblings.
    if (const auto* target = enabledOn<PointerTarget>(object))
        tint = tint * target->tint();
    if (tint.a <= 0)
        return;

    // Each child sets the painter's tint for itself and nothing restores it, so the object's own
    // widgets must be painted before the recursion.
    painter.tint = tint;
    painter.enter(object.transform());
    const auto* mask = enabledOn<Mask>(object);
    if (mask)
        painter.pushClip(roundedRectangle(painter.framed(object.require<Rect>().local()),
                                          mask->cornerRadius * painter.unit()));
    for (const Component& component : object.components())
        if (const auto* widget = dynamic_cast<const Widget*>(&component); widget && widget->enabled())
            widget->paint(painter);
    for (const Object& child : object.children())
        paintObject(child, painter, tint);
    // Popped only after the children, since the clip holds for them as well.
    if (mask)
        painter.popClip();
}

} // namespace

PointerTarget* Widgets::targetAt(Vec2 screenPoint) const {
    PointerTarget* found = nullptr;
    for (const Canvas* canvas : liveCanvases())
        findTarget(canvas->object(), screenPoint, found);
    return found;
}

void Widgets::dispatchPointer() {
    const Vec2 point = input().pointer();
    const auto send = [this](void (PointerTarget::*event)()) {
        if (PointerTarget* target = pressed_.get())
            scheduler().guard(target, [&] { (target->*event)(); });
    };

    if (input().pressed(PointerButton::primary)) {
        pressed_ = targetAt(point);
        lastPoint_ = point;
        dragging_ = false;
        send(&PointerTarget::press);
        return;
    }
    const bool released = input().released(PointerButton::primary);
    if (!released && !input().held(PointerButton::primary)) {
        // Cleared one step after the release, so `pressed` still names the target during the step
        // of the release.
        pressed_ = nullptr;
        return;
    }

    // `lastPoint_` stays at the press until the drag begins, so slow wandering adds up: 4 pixels
    // away is no drag, 6 is. From then on any movement counts.
    if (glm::distance(point, lastPoint_) > (dragging_ ? 0 : dragThreshold) && pressed_ && pressed_->live()) {
        dragging_ = true;
        lastPoint_ = point;
        send(&PointerTarget::drag);
    }
    if (released) {
        // Even a target that was hidden meanwhile is told, so that it can undo what its press did.
        send(&PointerTarget::release);
        // The pointer must still be over the target, but an earlier drag does not prevent the
        // click.
        if (pressed_ && pressed_->live() && pressed_->contains(point))
            send(&PointerTarget::click);
    }
}

const Overlay& Widgets::paint() {
    hovered_ = input().pointerIsMouse() ? targetAt(input().pointer()) : nullptr;
    const auto paintCanvases = [this] {
        Painter painter{overlay_, screen().areaInWindow().size.x / screen().size().x};
        for (const Canvas* canvas : liveCanvases())
            paintObject(canvas->object(), painter, colours::white);
    };
    paintCanvases();
    // The second pass calls every visible widget again, so a widget's `paint` must bear running
    // twice in one frame.
    if (fonts().makeRoom())
        paintCanvases();
    return overlay_;
}

} // namespace zv
