/*
 * Lays out the box and the picture in the painter's pixels, then paints shadow, fill and border in
 * that order, so that each covers the one before.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace zv {
namespace {

constexpr float shadowOpacity = 0.3f;

/// Where a picture of this size lies when it is fitted to a box.
Area fitted(Vec2 picture, Area box, ImageStyle::Fit fit) {
    if (fit == ImageStyle::Fit::stretch)
        return box;
    const Vec2 scale = box.size / picture;
    // A picture of 200 by 100 in a box of 100 by 100 has scales 0.5 and 1: `contain` gives 100 by
    // 50, `cover` 200 by 100.
    const Vec2 size =
        picture * (fit == ImageStyle::Fit::contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
    return {box.centre() - size / 2.0f, size};
}

} // namespace

void Image::paint(Painter& painter) const {
    Area box = painter.framed(rect().local());
    if (box.size.x <= 0 || box.size.y <= 0 || colour.a <= 0 || fillAmount <= 0)
        return;
    // With `cover` this is larger than the box. Only the box is filled, so the excess is never
    // painted.
    const Area spread = sprite ? fitted(Vec2{sprite->size}, box, style.fit) : box;
    // Corners, border and shadow then hug the picture instead of the box.
    if (style.fit == ImageStyle::Fit::contain)
        box = spread;

    const bool partial = fillAmount < 1;
    // The clip starts at the box's edge, so it also cuts off the shadow around it.
    if (partial)
        painter.pushClip(roundedRectangle({box.origin, {box.size.x * fillAmount, box.size.y}}, 0));

    const float radius = style.cornerRadius * painter.unit();
    const Outline outline = roundedRectangle(box, radius);
    if (style.shadowSize > 0)
        painter.glow(outline, style.shadowSize * painter.unit(),
                     colours::black.withAlpha(shadowOpacity * colour.a));
    painter.fill(outline, {colour, style.shade, sprite, spread});
    if (style.borderWidth > 0) {
        // The line runs half its width inside the box, so that its outer edge meets the box's
        // edge.
        const float width = std::max(std::round(style.borderWidth * painter.unit()), 1.0f);
        painter.stroke(roundedRectangle({box.origin + width / 2, box.size - width}, radius - width / 2),
                       width, style.borderColour.withAlpha(style.borderColour.a * colour.a), true);
    }

    if (partial)
        painter.popClip();
}

} // namespace zv
