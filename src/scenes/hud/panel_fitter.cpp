#include "scenes/hud/panel_fitter.h"

#include "aircraft/aircraft.h"
#include "scenes/hud/parts.h"
#include "shift/main.h"
#include "shift/picking.h"

namespace zv {
namespace {

constexpr float leastWidth = 410;
constexpr float leastButtonWidth = 98;
constexpr float gap = 8;

void spreadButtons(const PanelFitter::Card& card) {
    constexpr float padding = PanelFitter::padding;
    auto offered = card.buttons | std::views::filter([](const auto& button) { return button->live(); });
    const auto count = static_cast<float>(std::ranges::distance(offered));

    const float width = std::max(leastWidth, count * (leastButtonWidth + gap) - gap + 2 * padding);
    const float rowHeight = count > 0 ? PanelFitter::buttonHeight + padding : 0;
    card.rect->setSize({width, PanelFitter::headerHeight + rowHeight + 2 * padding});

    Vec2 corner{padding};
    for (const Ref<Rect>& button : offered) {
        const float pitch = (width - 2 * padding + gap) / count;
        button->setSize({pitch - gap, PanelFitter::buttonHeight});
        button->setAnchoredPosition(corner);
        corner.x += pitch;
    }
}

/// Also clear of the hot zone, where the release of a press on a button would select another aircraft.
void keepOnScreen(Rect& card) {
    const Vec2 edge{hud::margin * hud::scale()};
    const Vec2 half = card.onScreen().size / 2.0f;
    const Vec2 lowest = edge + half + Vec2{0, clickScript::hotZone().end().y};
    const Vec2 centre{card.object().parent()->transform().position()};
    card.transform().setPosition({glm::clamp(centre, lowest, screen().size() - edge - half), 0});
}

} // namespace

void PanelFitter::update() {
    const Aircraft* aircraft = Main::instance->aircraftWithOpenPanel.get();
    if (!aircraft)
        return;
    for (const Card& card : cards) {
        if (card.rect->live()) {
            card.title->text.assign(aircraft->callsign).append("   ").append(aircraft->typeOfPlane);
            spreadButtons(card);
            keepOnScreen(*card.rect);
        }
    }
}

} // namespace zv
