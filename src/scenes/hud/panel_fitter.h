/// Keeps the open instruction panel tidy: its card fits the buttons that are on offer, bears its aircraft's
/// callsign, and stays on the screen wherever the dispatcher puts it.
#pragma once

#include "engine/ui/text.h"

#include <vector>

namespace zv {

class PanelFitter : public Component {
public:
    // In layout units.
    static constexpr float padding = 10;
    static constexpr float headerHeight = 44;
    static constexpr float buttonHeight = 62;

    struct Card {
        /// The child "Panel" of one of the thirteen.
        Ref<Rect> rect;
        Ref<Text> title;
        /// From left to right, anchored at the card's bottom left.
        std::vector<Ref<Rect>> buttons{};
    };

    std::vector<Card> cards;

private:
    void update() override;
};

} // namespace zv
