// The shift's numbers: the traffic rate with the counters and the stress meter under it in the upper left,
// and the game mode's countdown in the upper right.
#include "scenes/hud/parts.h"

#include "scenes/hud/furniture.h"

namespace zv::hud {
namespace {

constexpr float cardWidth = 196;
constexpr float cardRadius = 10;
constexpr float padding = 12;
constexpr float headerHeight = 36;
constexpr float rowHeight = 21;
constexpr float iconSide = 15;
// Captions start past the icon: 12 + 15 + 8 = 35 from the card's left edge.
constexpr float textLeft = padding + iconSide + 8;
constexpr Colour captionInk = lerp(theme::faintInk, theme::ink, 0.4f);

/// How far from the screen's corner the shift controller puts the two boxes, in pixels.
constexpr float boxInset = 20;

struct CounterRow {
    const char* name;
    Icon icon;
};

// The order here is the order of the rows from the top. Each name goes to the hidden label that
// holds the counter's raw text, not to the caption that is seen.
constexpr std::array counterRows{
    CounterRow{"ScoreText", Icon::star},
    CounterRow{"LandingsText", Icon::flightLand},
    CounterRow{"TakeoffsText", Icon::flightTakeoff},
    CounterRow{"MishapsText", Icon::localFireDepartment},
    CounterRow{"TimeElapsedText", Icon::schedule},
};

/// The shift controller writes a counter as one text, its caption and its value two blanks apart. This shows
/// the two in columns of their own.
class CounterColumns : public Component {
public:
    CounterColumns(Text& counter, Text& caption, Text& value)
        : counter_(counter), caption_(caption), value_(value) {}

private:
    // Polls the hidden label and splits its text at the first pair of blanks. "Landings:  12"
    // splits at 9: the caption becomes "Landings", its colon dropped, and the value becomes "
    // 12". The value keeps the blanks, but it is aligned to the right, so they fall on its empty
    // side.
    void update() override {
        if (counter_->text == shown_)
            return;
        shown_ = counter_->text;
        // With no pair of blanks `find` gives `npos`, which is cut to the length: the whole text
        // becomes the caption and the value is empty. Without the cut, the second `assign` would
        // throw.
        const std::size_t split = std::min(shown_.find("  "), shown_.size());
        caption_->text.assign(shown_, 0, split);
        if (caption_->text.ends_with(':'))
            caption_->text.pop_back();
        value_->text.assign(shown_, split);
    }

    Ref<Text> counter_;
    Ref<Text> caption_;
    Ref<Text> value_;
    std::string shown_;
};

/// In an emergency the heading turns red, which is hard to read on a dark card, and easy to miss.
class AlarmLamp : public Component {
public:
    AlarmLamp(Image& card, const Text& heading) : card_(card), heading_(heading) {}

private:
    // The heading's colour is the only signal. It must be exactly `colours::red`, or the card goes
    // back to the plain panel colour.
    void update() override { card_->colour = heading_->colour == colours::red ? theme::alarm : theme::panel; }

    Ref<Image> card_;
    Ref<const Text> heading_;
};

Object& addTrafficRate(Object& panels) {
    Object& box = addRect(panels, "TrafficRate", {anchors::topLeft});
    // Cancels the inset that the controller gives the box, and puts the card at the interface's
    // own margin instead. At a scale of 1 the box is 20 from the left and the card moves by
    // `margin` - 20, which leaves `margin`. Upwards is positive, so the vertical part has the
    // opposite sign.
    const Vec2 offset{margin - boxInset / scale(), fromRulePixels(boxInset) - margin};
    Object& card =
        theme::addPanel(box, "Panel", {anchors::topLeft, offset, {cardWidth, headerHeight}}, cardRadius);
    card.add<Furniture>();
    const Text& heading =
        theme::addLabel(card, "labelText", {anchors::left, {padding, 0}, {132, headerHeight}},
                        "TRAFFIC RATE:", {.font = Font::cockpitBold, .size = 15, .align = anchors::left});
    theme::addLabel(card, "trafficRateValueText", {anchors::right, {-padding, 0}, {40, headerHeight}}, "",
                    {.font = Font::cockpitBold, .size = 20, .align = anchors::right}, theme::accent);
    card.add<AlarmLamp>(card.require<Image>(), heading);
    return box;
}

/// Returns the caption, which is a child of the row.
Text& addRow(Object& card, std::size_t index, Icon icon, std::string caption) {
    // Row 0 starts 8 below the card's top and each later one 21 further down: row 4 is at -92, and
    // the stress meter's row 5 at -113.
    const float top = -8 - rowHeight * static_cast<float>(index);
    Object& row = addRect(card, "Row", {anchors::topLeft, {0, top}, {cardWidth, rowHeight}});
    theme::addIcon(row, "Icon", {anchors::left, {padding, 0}, Vec2{iconSide}}, icon, theme::accent);
    return theme::addLabel(row, "Caption", {anchors::left, {textLeft, 0}, {104, rowHeight}},
                           std::move(caption), {.font = Font::cockpit, .size = 11.5f, .align = anchors::left},
                           captionInk);
}

void addCounter(Object& card, std::size_t index) {
    Text& caption = addRow(card, index, counterRows[index].icon, "");
    // `addRow` returns the caption, so the row is reached as its parent; the value has to be its
    // sibling to line up with it.
    Object& row = *caption.object().parent();
    Text& value = theme::addLabel(row, "Value", {anchors::right, {-padding, 0}, {76, rowHeight}}, "",
                                  {.font = Font::cockpitBold, .size = 14.5f, .align = anchors::right});
    Text& counter = theme::addLabel(row, counterRows[index].name, {}, "");
    // This label only carries the text from the controller to `CounterColumns`. Were it enabled,
    // the raw text would show over the two columns.
    counter.setEnabled(false);
    row.add<CounterColumns>(counter, caption, value);
}

void addStressMeter(Object& card, KingstonJamaica& shift) {
    // The index one past the last counter puts the meter directly below them, and follows when a
    // counter is added.
    Object& row = *addRow(card, counterRows.size(), Icon::monitorHeart, "STRESS").object().parent();
    Object& meter = addRect(row, "sanitySlider", {anchors::right, {-padding, 0}, {90, 9}});
    meter.add<Image>(theme::well,
                     ImageStyle{.cornerRadius = 4.5f, .borderWidth = 1, .borderColour = theme::hairline});
    // The fill starts with no width of its own, as the slider that gets it below starts at 0.
    Object& fill = addRect(meter, "Fill", {.size = {0, 9}});
    shift.sanityImage = fill.add<Image>(colours::green, ImageStyle{.cornerRadius = 4.5f});

    Slider& gauge = meter.add<Slider>(Slider::Range{}, 0.0f);
    // The meter is a display: the player must not be able to drag the stress level.
    gauge.interactable = false;
    gauge.setParts(meter.require<Rect>(), fill.get<Rect>(), nullptr);
}

void addScoreboard(Object& toolbar, KingstonJamaica& shift) {
    // One row more than the counters, for the stress meter, and 16 for the gaps of 8 above and
    // below: 21 * 6 + 16 = 142.
    const Vec2 size{cardWidth, rowHeight * (counterRows.size() + 1) + 16};
    // Hangs the card 5 below the traffic rate's, whose top is at the margin and whose height is
    // `headerHeight`.
    const Vec2 position{margin, -margin - headerHeight - 5};
    Object& layer = addScreenLayer(toolbar, "Scoreboard");
    Object& card = theme::addPanel(layer, "Card", {anchors::topLeft, position, size}, cardRadius);
    card.add<Furniture>();
    for (std::size_t index = 0; index < counterRows.size(); ++index)
        addCounter(card, index);
    addStressMeter(card, shift);
}

void addModeCounter(Object& panels, KingstonJamaica& shift) {
    Object& box = addRect(panels, "Counter", {anchors::topRight});
    // At the upper right, inwards is negative on both axes, so one number serves for both: it
    // takes back the controller's inset and leaves the margin.
    const Vec2 offset{fromRulePixels(boxInset) - margin};
    const Vec2 size{cardWidth + 20, headerHeight + 8};
    Object& card = theme::addPanel(box, "Panel", {anchors::topRight, offset, size}, cardRadius);
    card.add<Furniture>();
    // The controller gets the outer box, not the card, because the card's offset counts on the box
    // being placed at `boxInset`.
    shift.counterCanvas = box;
    shift.counterLabelText =
        theme::addLabel(card, "labelText", {anchors::left, {padding, 0}, {116, size.y}}, "",
                        {.font = Font::cockpitBold, .size = 15, .align = anchors::left});
    shift.counterValueText =
        theme::addLabel(card, "valueText", {anchors::right, {-padding, 0}, {80, size.y}}, "",
                        {.font = Font::cockpitBold, .size = 25, .align = anchors::right}, theme::accent);
}

} // namespace

void addCounters(Object& panels, Object& toolbar, KingstonJamaica& shift) {
    shift.trafficRateDisplay = addTrafficRate(panels);
    addScoreboard(toolbar, shift);
    addModeCounter(panels, shift);
}

} // namespace zv::hud
