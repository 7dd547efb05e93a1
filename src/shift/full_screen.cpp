/*
 * Switches the full-screen view by suspending the tags and sliding the panels sideways.
 */
#include "shift/full_screen.h"

#include "aircraft/airport_script.h"
#include "engine/object.h"
#include "state/game_manager.h"

namespace zv {

void setFullScreen(AirportScript& shift, bool on) {
    constexpr float outOfSight = -6000;
    // The slide is relative, so repeating a state must do nothing, or the panels would move
    // another 6000.
    if (std::exchange(GameManager::fullScreenOn, on) == on)
        return;
    on ? shift.suspendTags() : shift.unsuspendTags();
    requireObject("UI/Panels").transform().translate(axisX * (on ? outOfSight : -outOfSight));
}

} // namespace zv
