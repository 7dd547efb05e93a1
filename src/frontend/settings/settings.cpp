/*
 * Carries slider changes made during a shift into the game's state and on to what depends on it. A
 * handler first calls `apply`, which updates `GameManager`, and only then reads that state back to
 * set the label, the cab, the light or the rain, so `apply` has to stay first. Closing stores the
 * values.
 */
#include "frontend/settings/settings.h"

#include "engine/graphics/atmosphere.h"
#include "engine/graphics/rain.h"
#include "engine/log.h"
#include "presentation/cameras/camera_script.h"
#include "shift/game_modes.h"
#include "shift/main.h"
#include "shift/saved_settings.h"
#include "shift/tower_height.h"
#include "shift/view_weather.h"
#include "state/game_manager.h"

namespace zv {
namespace {

struct Daylight {
    float rain;
    float shadowStrength;
    float sunIntensity;
};

constexpr Daylight sunny{.rain = 0, .shadowStrength = 1, .sunIntensity = 1.1f};
constexpr Daylight rainy{.rain = 0.4f, .shadowStrength = 0.4f, .sunIntensity = 0.8f};

} // namespace

void Settings::trafficRate() {
    // A mode that sets its own rate keeps it: neither the state nor the label follows the slider,
    // even when loading raises its event.
    if (setsOwnTrafficRate(GameManager::gameMode))
        return;
    apply(Setting::trafficRate);
    showTrafficRate();
}

void Settings::aircraftTags() {
    apply(Setting::aircraftTags);
    Main::instance->rememberIfTagsWereOnBeforePilotCam =
        GameManager::aircraftLabelSetting == AicraftLabelSetting::alwaysOn;
}

void Settings::towerHeightAdjust() {
    apply(Setting::towerHeight);
    raiseTower(object(), *towerCab, GameManager::towerHeight);
}

void Settings::weather() {
    apply(Setting::weather);
    // Any weather but `Weather::rain` gets the sunny values.
    const Daylight& daylight = GameManager::weather == Weather::rain ? rainy : sunny;
    Main& main = *Main::instance;
    main.rain->intensity = daylight.rain;
    main.sun->shadowStrength = daylight.shadowStrength;
    main.sun->intensity = daylight.sunIntensity;
    applyWeather(Camera::main());
}

void Settings::close() {
    storeValues();
    log::debug("resetSwipeDirection()");
    object().require<CameraScript>().resetSwipeDirection();
}

void Settings::setVolume(Setting volume) {
    apply(volume);
    applyVolumes(object());
}

} // namespace zv
