/// A line of bold, slanted capitals to paint with. It is measured in the height of a capital, from the left
/// end of its baseline.
#pragma once

#include "engine/picture.h"
#include "engine/ui/fonts.h"

#include <string_view>
#include <vector>

namespace zv {

class Lettering {
public:
    explicit Lettering(std::string_view text);

    float width() const { return width_ / capHeight_; }
    /// From 0, outside every letter, to 1.
    float coverage(Vec2 point) const;

private:
    float sample(Vec2 texel) const;

    /// Their bearings are from the start of the line. In pixels, as are the measures.
    std::vector<Glyph> glyphs_;
    float width_ = 0;
    float capHeight_;
    Sprite atlas_;
};

} // namespace zv
