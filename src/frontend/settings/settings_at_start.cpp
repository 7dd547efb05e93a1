#include "frontend/settings/settings_at_start.h"

#include "engine/audio.h"
#include "engine/scenes.h"
#include "state/game_manager.h"

namespace zv {

void SettingsAtStart::start() {
    SettingsScreen::start();
    // A slider that was already in its place has raised no event, and the rate may be the last shift's, or 0.
    trafficRate();
}

void SettingsAtStart::trafficRate() {
    apply(Setting::trafficRate);
    showTrafficRate();
}

void SettingsAtStart::musicVolume() {
    GameManager::musicAudioSource->volume = value(Setting::musicVolume);
}

void SettingsAtStart::selectIntro() {
    close();
    scenes().load("Intro");
}

void SettingsAtStart::selectChooseLevel() {
    close();
    scenes().load("ChooseLevel");
}

void SettingsAtStart::close() {
    storeValues();
    for (const Setting setting : allSettings)
        apply(setting);
}

} // namespace zv
