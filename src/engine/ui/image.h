/// A picture or a plain fill, with rounded corners, a border and a soft shadow if wanted.
#pragma once

#include "engine/picture.h"
#include "engine/ui/widget.h"

#include <optional>

namespace zv {

/// Lengths are layout units.
struct ImageStyle {
    enum class Fit { stretch, contain, cover };

    /// Half the side or more makes a disc or a pill.
    float cornerRadius = 0;
    /// Tints the fill from white at the top to this at the bottom.
    Colour shade{};
    float borderWidth = 0;
    Colour borderColour{};
    float shadowSize = 0;
    Fit fit = Fit::contain;
};

class Image : public Widget {
public:
    explicit Image(Colour fill = {}, const ImageStyle& look = {}) : colour(fill), style(look) {}
    explicit Image(Sprite picture, const ImageStyle& look = {}) : sprite(std::move(picture)), style(look) {}

    /// Null for a plain fill.
    Sprite sprite;
    /// The fill, or the picture's tint. Its alpha fades the border and the shadow too.
    Colour colour;
    /// The share that is shown, from the left.
    float fillAmount = 1;
    ImageStyle style;

    void paint(Painter& painter) const override;
};

} // namespace zv
