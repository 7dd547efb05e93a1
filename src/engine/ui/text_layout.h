/// Breaks a text into lines that fit a box. Lengths are layout units.
#pragma once

#include "engine/math.h"
#include "engine/ui/fonts.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TextStyle {
    Font font = Font::regular;
    /// The height of an em.
    float size = 20;
    /// Which point of the rectangle the text keeps to; see `anchors`.
    Vec2 align{0.5f, 0.5f};
    bool wrap = false;
    /// 0 means two thirds of `size`.
    float leastSize = 0;
    /// From one baseline to the next, in ems.
    float lineSpacing = 1.25f;
    /// Extra space after each letter, in ems.
    float tracking = 0;
    /// A rim that keeps it readable on anything: dark around light letters, light around dark ones.
    bool halo = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    struct Row {
        std::u32string letters;
        float width = 0;
    };

    std::vector<Row> rows;
    /// After any shrinking.
    float size = 0;
    /// Of all the rows together.
    Vec2 extent{0};
    /// Some of the text had to be left out.
    bool cut = false;
};

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box);

} // namespace zv
