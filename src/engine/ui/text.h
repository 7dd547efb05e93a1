/// A label. Its text is UTF-8 and always plain: no byte in it is markup, and a '\n' breaks the line.
///
/// Text never leaves its rectangle. What does not fit is wrapped if that is allowed, then shrunk as far as
/// `leastSize`, and only then cut with an ellipsis.
#pragma once

#include "engine/ui/fonts.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

#include <string>

namespace zv {

class Text : public Widget {
public:
    explicit Text(std::string content = {}, const TextStyle& look = {}, Colour ink = {})
        : text(std::move(content)), colour(ink), style(look) {}

    std::string text;
    Colour colour;
    TextStyle style;

    /// How the text lies in its rectangle now.
    const TextLayout& layout() const;

    void paint(Painter& painter) const override;

private:
    Vec2 box() const;

    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
    mutable Vec2 laidOutBox_{-1};
    mutable TextLayout layout_;
};

} // namespace zv
