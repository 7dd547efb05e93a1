/// Keeps the open instruction panel tidy: its card fits the buttons that are on offer, bears its aircraft's
/// callsign, and opens as near to where the dispatcher puts it as leaves the aircraft, its tag and the radars
/// in sight.
#pragma once

#include "engine/ui/text.h"

#include <vector>

namespace zv {

class Aircraft;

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
    void place(Rect& card, const Aircraft& aircraft);

    /// The card that was placed last, where the dispatcher wanted it, and how far from there it went.
    Ref<Rect> placed_;
    Vec2 pivot_{0};
    Vec2 shift_{0};
};

} // namespace zv
