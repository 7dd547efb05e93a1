/*
 * Turns a controller's wishes into clicks, one aircraft at a time. The order methods only append
 * to a queue; work() carries out at most one order a call, by opening that aircraft's panel and
 * letting the order's choice pick a button. The choice therefore runs when its turn comes, and
 * whatever it captured must still be alive then.
 */
#include "lab/play/desk.h"

#include "aircraft/aircraft.h"
#include "engine/screen.h"
#include "engine/ui/controls.h"
#include "shift/main.h"

#include <limits>

namespace zv::lab {

void Desk::order(Aircraft& aircraft, Choice choice) {
    orders_.push_back({aircraft, std::move(choice)});
}

void Desk::order(Aircraft& aircraft, std::string_view button) {
    order(aircraft, [button](std::span<Button* const> offered) -> Button* {
        const auto named = std::ranges::find(offered, button, [](Button* b) { return b->object().name(); });
        return named == offered.end() ? nullptr : *named;
    });
}

void Desk::orderRunway(Aircraft& aircraft, std::function<float(std::string_view)> cost) {
    order(aircraft, [cost = std::move(cost)](std::span<Button* const> offered) {
        Button* best = nullptr;
        float least = std::numeric_limits<float>::infinity();
        for (Button* button : offered) {
            if (!button->object().name().starts_with("runway"))
                continue;
            const std::string_view caption = button->object().child("Text").require<Text>().text;
            // The designator is what follows the caption's last space; without a space, npos + 1
            // wraps to 0 and the whole caption is used. On equal prices the first button wins.
            if (const float price = cost(caption.substr(caption.rfind(' ') + 1)); price < least) {
                least = price;
                best = button;
            }
        }
        return best;
    });
}

void Desk::work() {
    if (orders_.empty() || main_.aircraftWithOpenPanel != orders_.front().aircraft)
        main_.closeAircraftPanel();
    // While a panel is open for no aircraft, the order stays at the front for a later call.
    if (orders_.empty() || (main_.panelIsOpen && !main_.aircraftWithOpenPanel))
        return;

    const Order next = std::move(orders_.front());
    orders_.pop_front();
    main_.openAircraftPanel(*next.aircraft, screen().size() / 2.0f);
    if (const Object* panel = main_.panels().shown()) {
        std::vector<Button*> offered = panel->getAllBelow<Button>();
        std::erase_if(offered, [](const Button* button) { return !button->interactable; });
        if (Button* chosen = next.choice(offered))
            chosen->click();
    }
    main_.closeAircraftPanel();
}

} // namespace zv::lab
