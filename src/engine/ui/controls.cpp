/*
 * Turns pointer and key input into clicks, slider values and typed text. Presses, drags and calls
 * from game code change a slider through `setValue`, which moves the parts and then raises the
 * callback. A text field gathers keys in `update` once it is active.
 */
#include "engine/ui/controls.h"

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/strings.h"
#include "engine/ui/widgets.h"

namespace zv {

void Button::click() {
    if (interactable)
        PointerTarget::click();
}

Colour Button::tint() const {
    if (!interactable)
        return {0.8f, 0.8f, 0.8f, 0.4f};
    if (widgets().pressed() == this)
        return colours::white.shaded(contains(input().pointer()) ? 0.72f : 1);
    return colours::white.shaded(widgets().hovered() == this ? 1.16f : 1);
}

void Slider::setParts(Rect& track, Rect* fill, Rect* knob) {
    track_ = track;
    fill_ = fill;
    knob_ = knob;
    placeParts();
}

void Slider::setValue(float value) {
    // Clamped after rounding, so that rounding cannot carry the value out of the range.
    value = std::clamp(range.wholeNumbers ? roundHalfEven(value) : value, range.least, range.most);
    // An unchanged value raises nothing, so a callback that sets the same value again does not
    // loop.
    if (value == value_)
        return;
    value_ = value;
    placeParts();
    call(onValueChanged);
}

void Slider::press() {
    PointerTarget::press();
    // The sum less the value swaps the two ends: in a range of 1 to 2, 3 - 1 gives 2.
    if (range.isSwitch() && interactable)
        setValue(range.least + range.most - value_);
    else
        followPointer();
}

void Slider::drag() {
    PointerTarget::drag();
    followPointer();
}

void Slider::followPointer() {
    if (!interactable)
        return;
    const Rect& track = track_ ? *track_ : object().require<Rect>();
    const Vec2 point{track.transform().toLocal({input().pointer(), 0})};
    const int axis = vertical ? 1 : 0;
    setValue(lerp(range.least, range.most, (point - track.local().origin)[axis] / track.size()[axis]));
}

void Slider::placeParts() {
    if (!track_)
        return;
    const Vec2 along = vertical ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 travel = along * track_->size();
    // On a track 200 long, a share of 0.25 puts the knob at -50 from the centre; the fill is 50
    // long, centred at -75, and so spans -100 to -50.
    const float share = (value_ - range.least) / (range.most - range.least);
    if (knob_)
        knob_->setAnchoredPosition(travel * (share - 0.5f));
    if (fill_) {
        fill_->setSize(fill_->size() * (1.0f - along) + travel * share);
        fill_->setAnchoredPosition(travel * (share - 1) / 2.0f);
    }
}

TextField::~TextField() {
    if (active_)
        application().setTyping(false);
}

void TextField::activate() {
    active_ = true;
    application().setTyping(true);
}

void TextField::update() {
    if (active_)
        type(input().typed());
    if (label)
        label->text = text;
    if (placeholder)
        placeholder->setActive(text.empty());
    if (caret) {
        // Counted in steps: the game clock may be standing still.
        const bool lit = gameClock().step() % Clock::stepsPerSecond < Clock::stepsPerSecond * 3 / 5;
        caret->object().setActive(active_ && lit);
        caret->setAnchoredPosition({label->layout().extent.x + 1, 0});
    }
    // Comes after the typing, so that `onSubmit` finds this step's keys in `text`.
    if (active_ && input().pressed(Key::enter))
        call(onSubmit);
}

void TextField::type(const std::string& keys) {
    if (keys.empty())
        return;
    // Works on whole letters, so that a backspace does not cut one of several bytes in half.
    std::u32string letters = decodeUtf8(text);
    for (const char32_t key : decodeUtf8(keys))
        if (key == U'\b' && !letters.empty())
            letters.pop_back();
        else if (key >= U' ' && key != 0x7f && letters.size() < longest)
            letters += key;
    text = encodeUtf8(letters);
}

} // namespace zv
