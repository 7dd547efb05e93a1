/// The pointer, wheel, keys and touches as one step sees them. Positions are screen pixels.
///
/// Events queue up and are dealt out so that every press and release is seen in exactly one step, with the
/// pointer where it happened. The first finger of a gesture is also the pointer and its primary button.
#pragma once

#include "engine/facility.h"
#include "engine/math.h"

#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace zv {

enum class PointerButton { primary, secondary };

/// The keys that the game listens to.
enum class Key {
    a,
    c,
    d,
    e,
    f,
    g,
    h,
    l,
    s,
    t,
    w,
    digit1,
    digit2,
    up,
    down,
    left,
    right,
    leftShift,
    rightShift,
    enter,
    count
};

struct Touch {
    int finger = 0;
    Vec2 position{0};
    /// Since the step before.
    Vec2 movement{0};
};

struct PointerMoved {
    Vec2 position;
};
struct PointerButtonChanged {
    PointerButton button;
    bool down;
    Vec2 position;
};
struct WheelTurned {
    /// Positive away from the player.
    float notches;
};
struct KeyChanged {
    Key key;
    bool down;
};
struct TextTyped {
    /// UTF-8, with '\b' for a backspace.
    std::string text;
};
struct FingerChanged {
    enum class Phase { down, moved, up };
    int finger;
    Phase phase;
    Vec2 position;
};
using InputEvent =
    std::variant<PointerMoved, PointerButtonChanged, WheelTurned, KeyChanged, TextTyped, FingerChanged>;

class Input : public Facility<Input> {
public:
    Vec2 pointer() const { return pointer_; }
    /// False after a touch, when nothing can be said to hover.
    bool pointerIsMouse() const { return pointerIsMouse_; }

    bool held(PointerButton button) const { return held_[bit(button)]; }
    bool pressed(PointerButton button) const { return changed_[bit(button)] && held(button); }
    bool released(PointerButton button) const { return changed_[bit(button)] && !held(button); }

    bool held(Key key) const { return held_[bit(key)]; }
    bool pressed(Key key) const { return changed_[bit(key)] && held(key); }
    bool released(Key key) const { return changed_[bit(key)] && !held(key); }

    /// Wheel notches in this step.
    float scroll() const { return scroll_; }
    /// The fingers that are down, oldest first.
    std::span<const Touch> touches() const { return touches_; }
    const std::string& typed() const { return typed_; }

    void push(InputEvent event) { queue_.push_back(std::move(event)); }
    /// No event is waiting for a step.
    bool idle() const { return queue_.empty(); }
    void beginStep();

private:
    static constexpr std::size_t keyCount = static_cast<std::size_t>(Key::count);
    static constexpr int noFinger = -1;

    static std::size_t bit(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t bit(PointerButton button) { return keyCount + static_cast<std::size_t>(button); }

    bool mustWait(const InputEvent& event) const;
    void set(std::size_t index, bool down);
    void apply(const PointerMoved& event);
    void apply(const PointerButtonChanged& event);
    void apply(const WheelTurned& event) { scroll_ += event.notches; }
    void apply(const KeyChanged& event) { set(bit(event.key), event.down); }
    void apply(const TextTyped& event) { typed_ += event.text; }
    void apply(const FingerChanged& event);

    std::deque<InputEvent> queue_;
    std::bitset<keyCount + 2> held_;
    std::bitset<keyCount + 2> changed_;
    Vec2 pointer_{0};
    bool pointerIsMouse_ = false;
    float scroll_ = 0;
    std::string typed_;
    std::vector<Touch> touches_;
    int pointerFinger_ = noFinger;
};

inline Input& input() {
    return Input::instance();
}

} // namespace zv
