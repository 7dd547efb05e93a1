/// The drawn badges of awards and ranks. Each fills a square layout.
#pragma once

#include "engine/colour.h"
#include "engine/ui/rect.h"
#include "scenes/icons.h"
#include "state/enums.h"

#include <optional>

namespace zv::menus {

struct AwardLook {
    enum class Shape { medal, hexagon, star };

    Shape shape;
    Colour colour;
    /// In its middle: an icon, or else a short text.
    std::optional<Icon> icon{};
    const char* text = "";
};

AwardLook lookOfAward(GameMode mode);
inline constexpr AwardLook airportAwardLook{AwardLook::Shape::star, Colour::hex(0xffc94d), Icon::cellTower};

/// Adds the badge, and over it a grey one that hides it. Returns the grey one, "BW" and the award's key.
Object& addAward(Object& parent, const std::string& key, const Layout& layout, const AwardLook& look);

/// `grade` is one of `Rank::grades`.
Object& addRankBadge(Object& parent, const Layout& layout, std::size_t grade);
Colour rankColour(std::size_t grade);

} // namespace zv::menus
