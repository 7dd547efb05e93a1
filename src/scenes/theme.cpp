/*
 * Builds the visible parts of the screens from rectangles, images and text. The add functions hang
 * a named child on a parent and then dress it or fill it through smaller functions of the same
 * kind: a button is a rectangle that dressAsButton paints and addFace fills, and an icon is a
 * label set in the icon font. The rectangle has to exist first, because addFace and addSlider work
 * out their proportions from its size. Nothing is kept between calls but the constant colours.
 */
#include "scenes/theme.h"

#include "engine/strings.h"

#include <array>

namespace zv::theme {
namespace {

struct ToneColours {
    Colour fill;
    Colour lettering;
    Colour shade;
};

constexpr Colour coolShade = Colour::hex(0xd6d9de);

// Indexed by the numeric value of Tone, so the rows must stay in the order plain, primary, danger,
// floating. A new tone needs a row here, or the lookup in dressAsButton throws.
constexpr std::array<ToneColours, 4> tones{{
    {raised, ink, coolShade},
    {accent, inkOnAccent, Colour::hex(0xf7dcc4)},
    {danger, ink, coolShade},
    {panel, ink, coolShade},
}};

constexpr float pill = 1000;

/// An icon and a caption, centred together.
void addFace(Object& button, const ButtonFace& face, Colour colour) {
    const Vec2 size = button.require<Rect>().size();
    // Lengths are divided by the scale that will multiply them later: at a scale of 2 the margin
    // is 5 here and 10 on the screen.
    const float margin = 10 / face.scale;
    // Without a caption the icon stands alone at 58% of the button, so 50 by 44 gives 29 by 25.5,
    // of which addIcon takes the shorter side. With neither, an empty "Text" is still made, so
    // that the child can be found by its name.
    if (face.caption.empty()) {
        if (face.icon)
            addIcon(button, "Icon", {.size = size * 0.58f}, *face.icon, colour);
        else
            addLabel(button, "Text", Layout::fill({margin, 0}), {}, {face.font, face.textSize / face.scale},
                     colour);
        return;
    }

    const TextStyle style{
        .font = face.font, .size = face.textSize / face.scale, .wrap = true, .lineSpacing = 1.12f};
    // At text size 20 and scale 1 the icon is 25 wide and the gap 8, so lead is 33. The caption's
    // room moves right by half of that, 16.5, and gives up 33 of its width besides the margins.
    const float iconSize = style.size * 1.25f;
    const float lead = face.icon ? iconSize + style.size * 0.4f : 0;
    const Layout room{
        .position = {lead / 2, 0}, .size = {-2 * margin - lead, -margin / 2}, .stretch = Vec2{1}};
    // The caption comes before the icon because the icon's place depends on the measured width of
    // the text. With a lead of 33 and a caption 80 wide, the pair spans -56.5 to 56.5 and the
    // icon's centre lies at -44.
    const Text& caption = addLabel(button, "Text", room, face.caption, style, colour);
    if (face.icon) {
        const float left = -(lead + caption.layout().extent.x) / 2;
        addIcon(button, "Icon", {.position = {left + iconSize / 2, 0}, .size = Vec2{iconSize}}, *face.icon,
                colour);
    }
}

Rect& addPill(Object& parent, std::string name, const Layout& layout, Colour colour, ImageStyle style = {}) {
    Object& object = addRect(parent, std::move(name), layout);
    // Overwrites whatever radius the caller put in the style.
    style.cornerRadius = pill;
    object.add<Image>(colour, style);
    return object.require<Rect>();
}

} // namespace

Object& dressAsPanel(Object& object, float radius) {
    // The shadow grows with the radius up to panelRadius: 10 gives 8, while 14 and 30 both give
    // 11.2.
    object.add<Image>(panel, ImageStyle{.cornerRadius = radius,
                                        .shade = coolShade,
                                        .borderWidth = 1,
                                        .borderColour = hairline,
                                        .shadowSize = std::min(radius, panelRadius) * 0.8f});
    return object;
}

Object& addPanel(Object& parent, std::string name, const Layout& layout, float radius) {
    return dressAsPanel(addRect(parent, std::move(name), layout), radius);
}

Text& addLabel(Object& parent, std::string name, const Layout& layout, std::string text,
               const TextStyle& style, Colour colour) {
    return addRect(parent, std::move(name), layout).add<Text>(std::move(text), style, colour);
}

Text& addIcon(Object& parent, std::string name, const Layout& layout, Icon icon, Colour colour) {
    // The value of an Icon is its code point in the icon font. The size is read from the layout
    // itself and not from the finished rectangle, so a layout that merely stretches gives no
    // useful size.
    return addLabel(parent, std::move(name), layout,
                    encodeUtf8(std::u32string(1, static_cast<char32_t>(icon))),
                    {.font = Font::icons, .size = std::min(layout.size.x, layout.size.y)}, colour);
}

Object& addScrim(Object& parent, std::string name, float alpha) {
    Object& scrim = addRect(parent, std::move(name), Layout::fill());
    scrim.add<Image>(night.withAlpha(alpha));
    scrim.add<PointerTarget>();
    return scrim;
}

void dressAsButton(Object& object, const ButtonFace& face) {
    const ToneColours& tone = tones.at(static_cast<std::size_t>(face.tone));
    object.add<Image>(tone.fill,
                      ImageStyle{.cornerRadius = buttonRadius / face.scale,
                                 .shade = tone.shade,
                                 .borderWidth = 1 / face.scale,
                                 .borderColour = hairline,
                                 .shadowSize = (face.tone == Tone::floating ? 8 : 4) / face.scale});
    addFace(object, face, tone.lettering);
}

Button& addButton(Object& parent, std::string name, const Layout& layout, const ButtonFace& face,
                  std::function<void()> onClick) {
    Object& button = addRect(parent, std::move(name), layout);
    dressAsButton(button, face);
    return button.add<Button>(std::move(onClick));
}

Slider& addSlider(Object& parent, std::string name, const Layout& layout, Slider::Range range, float value) {
    Object& object = addRect(parent, std::move(name), layout);
    const Vec2 size = object.require<Rect>().size();
    const bool isSwitch = range.isSwitch();
    // Unit vectors along and across the longer side; a square counts as horizontal.
    const Vec2 along = size.y > size.x ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 across = 1.0f - along;
    // A control of 300 by 40 has a knob of 24 and a travel of 268.8. That leaves 15.6 at either
    // end, which is half the knob and 3.6 to spare.
    const float knobSize = glm::dot(size, across) * 0.6f;
    const float travel = glm::dot(size, along) - knobSize * 1.3f;

    // A switch is a slot that holds its knob; a slider is a rail that carries it.
    const Vec2 groove =
        isSwitch ? along * travel + knobSize * 1.3f : along * travel + across * knobSize * 0.3f;
    // For that slider the groove is 268.8 by 7.2, as long as the travel. A switch of 76 by 44 gets
    // about 76 by 34.3, because the added 1.3 knobs count on both axes and so enclose the knob at
    // its ends.
    addPill(object, "Groove", {.size = groove}, well, {.borderWidth = 1, .borderColour = hairline});
    // Spans just the travel of the knob's centre, even in a switch, whose groove is longer.
    Object& track = addRect(object, "Track", {.size = along * travel + across * groove});
    Rect* fill = isSwitch ? nullptr : &addPill(track, "Fill", {.size = groove}, accent);
    Rect& knob = addPill(track, "Knob", {.size = Vec2{knobSize}}, isSwitch ? accent : ink,
                         {.shade = coolShade, .shadowSize = knobSize * 0.2f});

    auto& slider = object.add<Slider>(range, value);
    slider.vertical = along.y > 0;
    slider.setParts(track.require<Rect>(), fill, &knob);
    return slider;
}

TextField& addTextField(Object& parent, std::string name, const Layout& layout, std::string hint,
                        float textSize) {
    Object& object = addRect(parent, std::move(name), layout);
    object.add<Image>(
        well,
        ImageStyle{.cornerRadius = buttonRadius, .borderWidth = 2, .borderColour = accent.withAlpha(0.7f)});
    // The hint and the typed text share this layout and style, so that one appears exactly where
    // the other was.
    const Layout inner = Layout::fill({textSize * 0.7f, 0});
    const TextStyle style{.size = textSize, .align = anchors::left};

    auto& field = object.add<TextField>();
    field.placeholder =
        addLabel(object, "Placeholder", inner, std::move(hint), style, faintInk.withAlpha(0.6f)).object();
    field.label = addLabel(object, "Text", inner, {}, style);
    // A child of the label, not of the field, so it is placed relative to the text's own
    // rectangle.
    field.caret = addPill(field.label->object(), "Caret",
                          {.anchor = anchors::left, .size = {2, textSize * 1.1f}}, accent);
    return field;
}

} // namespace zv::theme
