#include "scenes/hud/panel_fitter.h"

#include "aircraft/aircraft.h"
#include "engine/graphics/camera.h"
#include "engine/input.h"
#include "scenes/hud/clearing.h"
#include "scenes/hud/furniture.h"
#include "scenes/hud/parts.h"
#include "shift/main.h"
#include "shift/picking.h"

namespace zv {
namespace {

constexpr float leastWidth = 410;
constexpr float leastButtonWidth = 98;
constexpr float gap = 8;
const Vec2 aircraftSize{110, 60};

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

/// Not the hot zone, where the release of a press on a button would select another aircraft.
Area roomForCards() {
    const Vec2 foot{0, clickScript::hotZone().end().y};
    return Area{foot, screen().size() - foot}.widened(-hud::margin * hud::scale());
}

/// Adds what the player wants to watch while choosing an instruction.
void listAircraftAndTag(const Aircraft& aircraft, std::vector<Area>& areas) {
    const Vec3 spot = Camera::main().worldToScreen(aircraft.transform().position());
    if (spot.z <= 0)
        return;
    const Vec2 size = aircraftSize * hud::scale();
    areas.push_back({Vec2{spot} - size / 2.0f, size});
    areas.push_back(aircraft.aircraftLabel->child("DataTagPanel").require<Rect>().onScreen());
}

} // namespace

void PanelFitter::update() {
    const Aircraft* aircraft = Main::instance->aircraftWithOpenPanel.get();
    if (!aircraft) {
        placed_ = nullptr;
        return;
    }
    for (const Card& card : cards) {
        if (card.rect->live()) {
            card.title->text.assign(aircraft->callsign).append("   ").append(aircraft->typeOfPlane);
            spreadButtons(card);
            place(*card.rect, *aircraft);
        }
    }
}

/// Once for each opening: a card must not move from under the finger. Nor does the card that follows it when
/// the aircraft enters another phase, unless it has to.
void PanelFitter::place(Rect& card, const Aircraft& aircraft) {
    const Vec2 pivot{card.object().parent()->transform().position()};
    const bool samePivot = std::exchange(pivot_, pivot) == pivot;
    if (std::exchange(placed_, card) == &card && samePivot)
        return;

    std::vector<Area> taken;
    hud::Furniture::list(taken);
    // Whoever clears one departure after another from the hot zone finds the buttons in the same place.
    if (!clickScript::hotZone().contains(input().pointer()))
        listAircraftAndTag(aircraft, taken);

    const Vec2 size = card.onScreen().size;
    const Area home = Area{pivot - size / 2.0f, size}.widened(gap * hud::scale());
    const hud::RoomWanted wanted{home, roomForCards(), INFINITY, samePivot ? shift_ : Vec2{0}};
    const std::optional<Vec2> clear = hud::findClearing(wanted, taken);
    shift_ = clear ? *clear : hud::findClearing(wanted, {}).value_or(Vec2{0});
    card.transform().setPosition({pivot + shift_, 0});
}

} // namespace zv
