#include "frontend/settings/settings.h"

#include "engine/audio.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/rain.h"
#include "presentation/cameras/camera_script.h"
#include "shift/main.h"
#include "shift/view_weather.h"
#include "state/game_manager.h"

namespace zv {

namespace {

constexpr float tallestTower = 400;

struct Daylight {
    float rain;
    float shadowStrength;
    float sunIntensity;
};

constexpr Daylight sunny{.rain = 0, .shadowStrength = 1, .sunIntensity = 1.1f};
constexpr Daylight rainy{.rain = 0.4f, .shadowStrength = 0.4f, .sunIntensity = 0.8f};

} // namespace

float cabBelowEye(Airport airport) {
    return airport == Airport::LosAngeles || airport == Airport::Boston ? 2 : 103.984f;
}

void Settings::trafficRate() {
    if (GameManager::gameMode == GameMode::buildingTraffic || GameManager::gameMode == GameMode::timeTrial)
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
    const float eye = tallestTower * GameManager::towerHeight;
    transform().setHeight(eye);
    towerCab->transform().setHeight(eye - cabBelowEye(GameManager::airport));
}

void Settings::weather() {
    apply(Setting::weather);
    const Daylight& daylight = GameManager::weather == Weather::rain ? rainy : sunny;
    Main& main = *Main::instance;
    main.rain->intensity = daylight.rain;
    main.sun->shadowStrength = daylight.shadowStrength;
    main.sun->intensity = daylight.sunIntensity;
    applyWeather(Camera::main());
}

void Settings::musicVolume() {
    apply(Setting::musicVolume);
    setVolume(Channel::music, GameManager::musicVol);
}

void Settings::soundsVolume() {
    apply(Setting::soundsVolume);
    setVolume(Channel::effects, GameManager::soundsVol);
    setVolume(Channel::cockpit, GameManager::soundsVol);
}

void Settings::voicesVolume() {
    apply(Setting::voicesVolume);
    setVolume(Channel::voices, GameManager::voicesVol);
}

void Settings::close() {
    save();
    object().require<CameraScript>().resetSwipeDirection();
}

void Settings::setVolume(Channel channel, float volume) {
    object().getAll<AudioSource>().at(indexOf(channel))->volume = volume;
}

} // namespace zv
