/// Buttons, sliders and text fields. They bring the behaviour; their looks are the widgets on and below their
/// objects.
#pragma once

#include "engine/ui/pointer_target.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>

namespace zv {

/// Lightens under the mouse, darkens while pressed, and fades while it is not interactable.
class Button : public PointerTarget {
public:
    explicit Button(std::function<void()> action = {}) { onClick = std::move(action); }

    bool interactable = true;

    /// Does nothing while it is not interactable.
    void click() override;
    Colour tint() const override;
};

class Slider : public PointerTarget {
public:
    struct Range {
        float least = 0;
        float most = 1;
        bool wholeNumbers = false;

        /// A slider of two values flips at a tap.
        bool isSwitch() const { return wholeNumbers && most - least == 1; }
    };

    Slider(Range limits, float initial) : range(limits), value_(initial) {}

    const Range range;
    /// The least value is at the bottom instead of the left.
    bool vertical = false;
    /// False for a gauge.
    bool interactable = true;
    /// Raised whenever the value changes, by the player or by `setValue`.
    std::function<void()> onValueChanged;

    /// The knob's centre travels the length of `track`, and `fill` grows behind it. Both are centred children
    /// of `track`, and either may be null.
    void setParts(Rect& track, Rect* fill, Rect* knob);

    float value() const { return value_; }
    /// Held to the range, and rounded if that asks for whole numbers.
    void setValue(float value);

    void press() override;
    void drag() override;

private:
    void followPointer();
    void placeParts();

    float value_;
    Ref<Rect> track_;
    Ref<Rect> fill_;
    Ref<Rect> knob_;
};

/// One line of text, typed at its end.
class TextField : public PointerTarget {
public:
    std::string text;
    /// In letters.
    std::size_t longest = 24;
    /// Shows the text.
    Ref<Text> label;
    /// Shown while there is no text.
    Ref<Object> placeholder;
    /// Blinks after the last letter; anchored at the left of `label`, which is aligned to the left.
    Ref<Rect> caret;
    /// The enter key.
    std::function<void()> onSubmit;

    /// Takes the keys from now on, as a click on it does.
    void activate();
    bool active() const { return active_; }

    void click() override { activate(); }

    ~TextField() override;

private:
    void update() override;
    void type(const std::string& keys);

    bool active_ = false;
};

} // namespace zv
