/*
 * Deals queued events out to steps. `beginStep` clears what belonged to the last step, then
 * applies events in order until one must wait; that one holds back everything behind it, so order
 * is kept.
 */
#include "engine/input.h"

namespace zv {

void Input::beginStep() {
    changed_.reset();
    scroll_ = 0;
    typed_.clear();
    for (Touch& touch : touches_)
        touch.movement = Vec2{0};

    while (!queue_.empty() && !mustWait(queue_.front())) {
        std::visit([this](const auto& event) { apply(event); }, queue_.front());
        queue_.pop_front();
    }
}

bool Input::mustWait(const InputEvent& event) const {
    // A key pressed and released between two steps shows as pressed in the first and released in
    // the next.
    if (const auto* key = std::get_if<KeyChanged>(&event))
        return changed_[bit(key->key)];
    if (std::holds_alternative<WheelTurned>(event) || std::holds_alternative<TextTyped>(event))
        return false;
    // The pointer stays where a button changed until the step has seen it.
    return changed_[bit(PointerButton::primary)] || changed_[bit(PointerButton::secondary)];
}

void Input::set(std::size_t index, bool down) {
    // A repeated press is no change, so it neither counts as pressed again nor delays later
    // events.
    if (held_[index] == down)
        return;
    held_[index] = down;
    changed_[index] = true;
}

void Input::apply(const PointerMoved& event) {
    pointer_ = event.position;
    pointerIsMouse_ = true;
}

void Input::apply(const PointerButtonChanged& event) {
    apply(PointerMoved{event.position});
    set(bit(event.button), event.down);
}

void Input::apply(const FingerChanged& event) {
    using Phase = FingerChanged::Phase;

    auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        if (event.phase != Phase::down)
            return;
        // Only a finger that lands when no other is down becomes the pointer. If it lifts first,
        // the others do not take over.
        if (touches_.empty())
            pointerFinger_ = event.finger;
        touch = touches_.insert(touch, {event.finger, event.position});
    }
    touch->movement += event.position - touch->position;
    touch->position = event.position;

    const bool lifted = event.phase == Phase::up;
    // Erasing invalidates `touch`, so the position and movement are updated before, and only
    // `event` is used after.
    if (lifted)
        touches_.erase(touch);
    if (event.finger == pointerFinger_) {
        pointer_ = event.position;
        pointerIsMouse_ = false;
        set(bit(PointerButton::primary), !lifted);
        if (lifted)
            pointerFinger_ = noFinger;
    }
}

} // namespace zv
