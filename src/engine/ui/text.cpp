/*
 * Paints a label from a cached layout. `box` turns the rectangle and its scale into the room for
 * the letters, `layout` breaks the text again only when text, style or room has changed, and
 * `paint` turns the result into pixels and stamps it row by row through `paintRow`.
 */
#include "engine/ui/text.h"

#include "engine/ui/painter.h"

namespace zv {
namespace {

Colour haloFor(Colour ink) {
    constexpr float darkInk = 0.25f;
    return ink.luminance() < darkInk ? Colour{1, 1, 1, 0.95f * ink.a}
                                     : Colour{0.02f, 0.04f, 0.07f, 0.8f * ink.a};
}

void paintRow(Painter& painter, const TextLayout::Row& row, Vec2 pen, const TextStyle& style, float pixelSize,
              Colour colour, bool halo) {
    for (std::size_t index = 0; index < row.letters.size(); ++index) {
        const float column = std::floor(pen.x);
        // The column is whole, and the fraction left over picks one of the glyph's `phases`; with
        // four of them, 10.6 gives column 10 and phase 2. The `min` is for a pen just below zero,
        // whose fraction can round up to 1.
        const int phase = std::min(static_cast<int>((pen.x - column) * Fonts::phases), Fonts::phases - 1);
        const Glyph& glyph = fonts().glyph(style.font, row.letters[index], pixelSize, phase, halo);
        if (glyph.size.x > 0)
            painter.stamp({Vec2{column, std::round(pen.y)} + glyph.bearing, glyph.size}, glyph.uvTopLeft,
                          glyph.uvBottomRight, colour);
        pen.x += (fonts().advance(style.font, row.letters, index) + style.tracking) * pixelSize;
    }
}

} // namespace

Vec2 Text::box() const {
    // A stretched rectangle gives the letters more room rather than another shape.
    const Vec2 scale = glm::abs(Vec2{transform().scale()});
    const float smaller = std::min(scale.x, scale.y);
    // A rectangle of 100 by 20 under a scale of {2, 1} gives a box of 200 by 20.
    return smaller > 0 ? rect().size() * (scale / smaller) : Vec2{0};
}

const TextLayout& Text::layout() const {
    const Vec2 room = box();
    if (room != laidOutBox_ || text != laidOutText_ || style != laidOutStyle_) {
        layout_ = layOutText(text, style, room);
        laidOutText_ = text;
        laidOutStyle_ = style;
        laidOutBox_ = room;
    }
    return layout_;
}

void Text::paint(Painter& painter) const {
    if (text.empty() || colour.a <= 0 || painter.unit() <= 0)
        return;
    const TextLayout& set = layout();
    const Area area = painter.framed(rect().local());
    const float pixelSize = set.size * painter.unit();
    const float height = set.extent.y * painter.unit();
    // An `align.y` of 0 rests the block on the bottom edge and 1 hangs it from the top. A block 40
    // high in an area of 100, centred, has its top at 30 + 40 = 70.
    const float top = area.origin.y + (area.size.y - height) * style.align.y + height;
    // Capitals sit in the middle of their em, which is what makes a caption look centred.
    const float firstBaseline = top - pixelSize * (1 + fonts().capHeight(style.font)) / 2;

    const auto paintRows = [&](Colour ink, bool halo) {
        float baseline = firstBaseline;
        for (const TextLayout::Row& row : set.rows) {
            const float left = area.origin.x + (area.size.x - row.width * painter.unit()) * style.align.x;
            paintRow(painter, row, {left, baseline}, style, pixelSize, ink, halo);
            baseline -= style.lineSpacing * pixelSize;
        }
    };
    // The halos of all rows go down before any ink, so that no letter's rim covers its neighbour.
    if (style.halo)
        paintRows(haloFor(colour), true);
    paintRows(colour, false);
}

} // namespace zv
