/// The game's typefaces, and the atlas in which their letters are drawn at exactly the size they are shown.
#pragma once

#include "engine/facility.h"
#include "engine/math.h"
#include "engine/picture.h"

#include <memory>
#include <string_view>

namespace zv {

enum class Font {
    /// Inter, for menus.
    regular,
    bold,
    /// B612, for tags, counters and radar.
    cockpit,
    cockpitBold,
    /// Material Icons.
    icons,
};

/// A letter in the atlas, in pixels.
struct Glyph {
    /// From the pen on the baseline to the bitmap's bottom-left corner.
    Vec2 bearing{0};
    Vec2 size{0};
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};
};

class Fonts : public Facility<Fonts> {
public:
    /// The pen is placed to this fraction of a pixel, which keeps small text evenly spaced.
    static constexpr int phases = 3;

    Fonts();
    ~Fonts();

    /// From one of some letters to the next, kerned, in ems.
    float advance(Font font, std::u32string_view letters, std::size_t index);
    /// The height of a capital, in ems.
    float capHeight(Font font);

    /// `phase` is the pen's place within its pixel, from 0 to `phases` - 1.
    const Glyph& glyph(Font font, char32_t letter, float pixelSize, int phase, bool halo);

    /// Its top-left texels are solid, for shapes that need no picture.
    Sprite atlas() const;
    Vec2 solidUv() const;
    /// Empties the atlas if letters have failed to find room in it. Whatever was painted must then be painted
    /// again.
    bool makeRoom();

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

inline Fonts& fonts() {
    return Fonts::instance();
}

} // namespace zv
