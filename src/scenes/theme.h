/// The one look of every screen: deep blue-grey panels with rounded corners and a single warm accent.
/// Sizes are layout units, which are pixels at 1280x720.
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/icons.h"

#include <functional>
#include <optional>
#include <string>

namespace zv::theme {

inline constexpr Colour night = Colour::hex(0x0d1622);
inline constexpr Colour panel = Colour::hex(0x172435, 0.94f);
/// A card or a button that lies on a panel.
inline constexpr Colour raised = Colour::hex(0x2b3f58);
/// A track or a field that is sunk into one.
inline constexpr Colour well = Colour::hex(0x0b131e);
inline constexpr Colour hairline = Colour::hex(0xbcd4f0, 0.16f);
inline constexpr Colour accent = Colour::hex(0xffb13b);
inline constexpr Colour ink = Colour::hex(0xf1f5fa);
inline constexpr Colour faintInk = Colour::hex(0x9db0c7);
inline constexpr Colour inkOnAccent = Colour::hex(0x241703);
inline constexpr Colour danger = Colour::hex(0xd9503f);
/// Of an emergency.
inline constexpr Colour alarm = Colour::hex(0xffe23d);
inline constexpr Colour good = Colour::hex(0x55d68b);

inline constexpr float panelRadius = 14;
inline constexpr float buttonRadius = 10;
/// No button is smaller than this either way.
inline constexpr float touchSize = 44;

/// Only the looks of a panel, on an object that has a `Rect`.
Object& dressAsPanel(Object& object, float radius = panelRadius);

/// Each of these adds a child to `parent`.
Object& addPanel(Object& parent, std::string name, const Layout& layout, float radius = panelRadius);
Text& addLabel(Object& parent, std::string name, const Layout& layout, std::string text,
               const TextStyle& style = {}, Colour colour = ink);
/// As large as the shorter side of the layout's size.
Text& addIcon(Object& parent, std::string name, const Layout& layout, Icon icon, Colour colour = ink);
/// Dims the whole screen, and keeps the pointer from what lies beneath.
Object& addScrim(Object& parent, std::string name, float alpha = 0.6f);

enum class Tone {
    plain,
    /// The one thing that a player most likely wants.
    primary,
    danger,
    /// Stands by itself over the view, like a small panel.
    floating,
};

struct ButtonFace {
    std::string caption{};
    /// To the left of the caption, or alone in the middle.
    std::optional<Icon> icon{};
    Tone tone = Tone::plain;
    float textSize = 20;
    Font font = Font::bold;
    /// The scale that the button or its parents will be given. Text, icon and corners are made that much
    /// smaller, so that they come out at their usual size.
    float scale = 1;
};

/// Only the looks of a button, on an object that has a `Rect`.
void dressAsButton(Object& object, const ButtonFace& face);

/// The caption is the child "Text", and the icon the child "Icon".
Button& addButton(Object& parent, std::string name, const Layout& layout, const ButtonFace& face,
                  std::function<void()> onClick);

/// The whole layout takes the pointer, and the track runs along its longer side. A range of just 0 and 1
/// makes a switch.
Slider& addSlider(Object& parent, std::string name, const Layout& layout, Slider::Range range, float value);

TextField& addTextField(Object& parent, std::string name, const Layout& layout, std::string hint,
                        float textSize = 24);

} // namespace zv::theme
