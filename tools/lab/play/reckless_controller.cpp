#include "lab/play/reckless_controller.h"

#include "aircraft/aircraft.h"
#include "aircraft/airport_script.h"

namespace zv::lab {

void RecklessController::think(Desk& desk) {
    // Drawing from the whole pool leaves each aircraft half a minute between whims, on average.
    Aircraft& aircraft = *whim_.pick(shift_.aircraftScriptList);
    if (aircraft.object().active())
        desk.order(aircraft, [this](std::span<Button* const> offered) {
            return offered.empty() ? nullptr : whim_.pick(offered);
        });
}

} // namespace zv::lab
