/*
 * Lays a text out as glyphs from the font atlas and tells how much ink covers a given point. The
 * constructor fixes the glyphs' places and the line's width in pixels. `coverage` takes cap
 * heights, undoes slant and stretch to reach those pixels, and reads the atlas through `sample`.
 */
#include "art/aircraft/lettering.h"

namespace zv {
namespace {

constexpr float pixelSize = 30;
constexpr float tracking = 0.04f;
constexpr float slant = 0.2f;
/// Letters this much wider than the typeface's own stay legible along a fuselage.
constexpr float stretch = 1.25f;

} // namespace

Lettering::Lettering(std::string_view text) : capHeight_(fonts().capHeight(Font::bold) * pixelSize) {
    float pen = 0;
    const std::u32string letters{text.begin(), text.end()};
    for (std::size_t index = 0; index < letters.size(); ++index) {
        glyphs_.push_back(fonts().glyph(Font::bold, letters[index], pixelSize, 0, false));
        glyphs_.back().bearing.x += pen;
        pen += (fonts().advance(Font::bold, letters, index) + tracking) * pixelSize;
    }
    width_ = pen * stretch;
    atlas_ = fonts().atlas();
}

float Lettering::coverage(Vec2 point) const {
    if (point.y < -0.1f || point.y > 1.1f)
        return 0;
    // The slant shifts ink 0.2 of a capital to the right at its top, so it comes off before the
    // stretch is undone: {1.45, 1} lands 1 cap height along.
    const Vec2 pixel = Vec2{(point.x - point.y * slant) / stretch, point.y} * capHeight_;
    float cover = 0;
    for (const Glyph& glyph : glyphs_) {
        const Vec2 share = (pixel - glyph.bearing) / glyph.size;
        if (share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1)
            cover += sample(glm::mix(glyph.uvTopLeft, glyph.uvBottomRight, Vec2{share.x, 1 - share.y}) *
                            Vec2{atlas_->size});
    }
    return cover;
}

float Lettering::sample(Vec2 texel) const {
    // Texel centres lie at halves, so texel 3.5 gives corner 3 and `t` 0 and reads that byte
    // alone.
    const Vec2 corner = glm::floor(texel - 0.5f);
    const Vec2 t = texel - 0.5f - corner;
    const auto at = [&](Int2 offset) {
        const Int2 p = glm::clamp(Int2{corner} + offset, Int2{0}, atlas_->size - 1);
        return static_cast<float>(
                   atlas_->bytes[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(atlas_->size.x) +
                                 static_cast<std::size_t>(p.x)]) /
               255;
    };
    return lerp(lerp(at({0, 0}), at({1, 0}), t.x), lerp(at({0, 1}), at({1, 1}), t.x), t.y);
}

} // namespace zv
