/// What every menu screen stands on: a picture of the game over the whole screen and, in the middle of it, a
/// sheet of 1280x720 layout units that grows with the screen.
///
/// A screen is designed as the player is to see it. The phone layout then gives fixed positions and scales to
/// some of its rectangles, so `Page` gives those the anchor and the size at which the fixed numbers come out
/// as designed.
#pragma once

#include "engine/ui/rect.h"
#include "frontend/phone_layouts/phone_layouts.h"
#include "scenes/theme.h"

#include <functional>
#include <span>
#include <string>

namespace zv::menus {

inline const Vec2 sheetSize{1280, 720};
inline constexpr float margin = 32;
inline constexpr float gap = 12;
/// Between a card's edge and a picture on it.
inline constexpr float inset = 8;
/// For text that is there to be read through.
inline constexpr Colour proseInk = theme::faintInk.shaded(1.12f);

/// Between the header and the footer, from the sheet's top left.
namespace body {
inline constexpr float top = 104;
inline constexpr float height = 524;
inline constexpr float width = 1216;
} // namespace body

inline const theme::ButtonFace backFace{"BACK", Icon::arrowBack, theme::Tone::floating, 18};
inline const theme::ButtonFace mainMenuFace{"MAIN MENU", Icon::home, theme::Tone::floating, 18};

/// Counted from the parent's top left, rightwards and downwards.
inline Layout box(float x, float y, float width, float height) {
    return {anchors::topLeft, {x, -y}, {width, height}};
}

/// The length of each of `count` equal parts with a gap between them.
inline float shareOf(float length, float count) {
    return (length + gap) / count - gap;
}

inline TextStyle heading(float size, Vec2 align = anchors::left) {
    return {.font = Font::bold, .size = size, .align = align, .tracking = 0.03f};
}

inline TextStyle prose(float size, Vec2 align = anchors::topLeft) {
    return {.size = size, .align = align, .wrap = true, .leastSize = size * 0.9f, .lineSpacing = 1.3f};
}

inline TextStyle figures(float size, Vec2 align = anchors::centre) {
    return {.font = Font::cockpitBold, .size = size, .align = align};
}

Image& addFill(Object& parent, std::string name, const Layout& layout, Colour colour, float radius = 0);
/// Fills its rectangle with "sprites/menus/<picture>", cropped as need be.
Image& addPicture(Object& parent, const Layout& layout, std::string_view picture, float radius = 0);
/// The colour at `side` of the parent, one of the four `anchors` that are the middle of an edge, fading to
/// nothing over `depth`.
void addFade(Object& parent, Vec2 side, float depth, Colour colour);
/// An icon on a rounded tile.
void addIconTile(Object& parent, const Layout& layout, Icon icon, Colour colour = theme::accent);

class Page {
public:
    /// Also adds the objects that every scene needs. `phone` may be null, and must outlive the scene.
    Page(Object& root, const PhoneLayout* phone);

    Object& sheet() const { return sheet_; }
    /// How far the screen reaches beyond each side of the sheet.
    Vec2 overhang() const { return overhang_; }
    Layout wholeScreen() const { return {.size = sheetSize + 2.0f * overhang_}; }

    // Call one of these first.

    /// The picture blurred and in the colours of dusk, to stand behind cards.
    void addBackdrop(std::string_view picture);
    Image& addPlainBackdrop(std::string_view picture);

    // Each of these makes the object at a path below the sheet, where `layout` says. It must not stretch.

    /// Returns the object's child "Face", in which a unit is a unit whatever the object's scale.
    Object& addFace(const std::string& path, const Layout& layout);
    /// The same on an object that is a button.
    Object& addButtonFace(const std::string& path, const Layout& layout, std::function<void()> onClick);
    Button& addButton(const std::string& path, const Layout& layout, const theme::ButtonFace& face,
                      std::function<void()> onClick);
    Text& addLabel(const std::string& path, const Layout& layout, std::string text, TextStyle style,
                   Colour colour = theme::ink);

    /// Returns the title, which is the object `name`.
    Text& addHeader(std::string title, std::string subtitle, const std::string& name = "header");
    /// At the right of the header: the steps of a sequence, with one of them lit.
    void addSteps(std::span<const char* const> steps, std::size_t current);

    /// Places in the footer, counted from the left or from the right.
    Layout footerLeft(float place = 0) const;
    Layout footerRight(float place = 0) const;

private:
    Object& place(const std::string& path, Layout layout);
    /// On a tall screen the header and the footer stand further off the body.
    float spread() const { return overhang_.y * 0.4f; }

    const PhoneLayout* phone_;
    Object& sheet_;
    Vec2 overhang_;
};

} // namespace zv::menus
