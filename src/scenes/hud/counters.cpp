// The shift's numbers: the traffic rate with the counters and the stress meter under it in the upper left,
// and the game mode's countdown in the upper right.
#include "scenes/hud/parts.h"

namespace zv::hud {

namespace {

constexpr float cardWidth = 196;
constexpr float cardRadius = 10;
constexpr float padding = 12;
constexpr float headerHeight = 36;
constexpr float rowHeight = 21;
constexpr float iconSide = 15;
constexpr float textLeft = padding + iconSide + 8;

/// How far from the screen's corner the shift controller puts the two boxes, in pixels.
constexpr float boxInset = 20;

struct CounterRow {
    const char* name;
    Icon icon;
};

constexpr std::array counterRows{
    CounterRow{"ScoreText", Icon::star},
    CounterRow{"LandingsText", Icon::flightLand},
    CounterRow{"TakeoffsText", Icon::flightTakeoff},
    CounterRow{"MishapsText", Icon::localFireDepartment},
    CounterRow{"TimeElapsedText", Icon::schedule},
};

const TextStyle rowStyle{.font = Font::cockpit, .size = 12.5f, .align = anchors::left};

Object& addTrafficRate(Object& panels) {
    Object& box = addRect(panels, "TrafficRate", {anchors::topLeft});
    const Vec2 offset{margin - boxInset / scale(), fromRulePixels(boxInset) - margin};
    Object& card =
        theme::addPanel(box, "Panel", {anchors::topLeft, offset, {cardWidth, headerHeight}}, cardRadius);
    theme::addLabel(card, "labelText", {anchors::left, {padding, 0}, {132, headerHeight}},
                    "TRAFFIC RATE:", {.font = Font::cockpitBold, .size = 15, .align = anchors::left});
    theme::addLabel(card, "trafficRateValueText", {anchors::right, {-padding, 0}, {40, headerHeight}}, "",
                    {.font = Font::cockpitBold, .size = 20, .align = anchors::right}, theme::accent);
    return box;
}

/// An icon and a text, with the rest of the row to the text's right.
Object& addRow(Object& card, std::size_t index, const CounterRow& counter, const char* text) {
    const float top = -8 - rowHeight * static_cast<float>(index);
    Object& row = addRect(card, "Row", {anchors::topLeft, {0, top}, {cardWidth, rowHeight}});
    theme::addIcon(row, "Icon", {anchors::left, {padding, 0}, Vec2{iconSide}}, counter.icon, theme::faintInk);
    theme::addLabel(row, counter.name, {anchors::left, {textLeft, 0}, {cardWidth - textLeft - 6, rowHeight}},
                    text, rowStyle);
    return row;
}

void addStressMeter(Object& card, KingstonJamaica& shift) {
    Object& row = addRow(card, counterRows.size(), {"StressText", Icon::monitorHeart}, "STRESS");
    Object& meter = addRect(row, "sanitySlider", {anchors::right, {-padding, 0}, {90, 9}});
    meter.add<Image>(theme::raised, ImageStyle{.cornerRadius = 4.5f});
    Object& fill = addRect(meter, "Fill", {.size = {0, 9}});
    shift.sanityImage = fill.add<Image>(colours::green, ImageStyle{.cornerRadius = 4.5f});

    Slider& gauge = meter.add<Slider>(Slider::Range{}, 0.0f);
    gauge.interactable = false;
    gauge.setParts(meter.require<Rect>(), fill.get<Rect>(), nullptr);
}

void addScoreboard(Object& toolbar, KingstonJamaica& shift) {
    const Vec2 size{cardWidth, rowHeight * (counterRows.size() + 1) + 16};
    const Vec2 position{margin, -margin - headerHeight - 5};
    Object& layer = addScreenLayer(toolbar, "Scoreboard");
    Object& card = theme::addPanel(layer, "Card", {anchors::topLeft, position, size}, cardRadius);
    card.require<Image>().colour.a = 0.84f;
    for (std::size_t index = 0; index < counterRows.size(); ++index)
        addRow(card, index, counterRows[index], "");
    addStressMeter(card, shift);
}

void addModeCounter(Object& panels, KingstonJamaica& shift) {
    Object& box = addRect(panels, "Counter", {anchors::topRight});
    const Vec2 offset{fromRulePixels(boxInset) - margin};
    const Vec2 size{cardWidth + 20, headerHeight + 8};
    Object& card = theme::addPanel(box, "Panel", {anchors::topRight, offset, size}, cardRadius);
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
