/*
 * Sets the shared fog and one camera's background by the weather; both branches set both, so a
 * view dressed for rain gets its sky back.
 */
#include "shift/view_weather.h"

#include "engine/graphics/atmosphere.h"
#include "engine/graphics/camera.h"
#include "state/game_manager.h"

namespace zv {

void applyWeather(Camera& view) {
    Atmosphere& air = atmosphere();
    if (GameManager::weather == Weather::rain) {
        air.fogMode = FogMode::linear;
        air.fogStart = 0;
        // Linear fog is about half thick at 1500.
        air.fogEnd = 3000;
        view.background = Camera::Background::solidColour;
        view.backgroundColour = {0.612f, 0.69f, 0.808f, 1};
    } else {
        air.fogMode = FogMode::exponentialSquared;
        view.background = Camera::Background::sky;
    }
}

} // namespace zv
