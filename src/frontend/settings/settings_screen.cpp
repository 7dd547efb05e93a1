/*
 * Moves setting values between the sliders, the game-wide state and the store. On start the
 * sliders take the values from `valueOf`, and bound handlers pass them on through `apply`. On
 * closing, the slider positions themselves are stored, not what `GameManager` holds.
 */
#include "frontend/settings/settings_screen.h"

#include "engine/store.h"
#include "engine/strings.h"
#include "shift/saved_settings.h"
#include "state/game_manager.h"

namespace zv {

Slider::Range rangeOf(Setting setting) {
    switch (setting) {
    case Setting::trafficRate: return {.least = 1, .most = highestChosenRate, .wholeNumbers = true};
    // Any lower, and the terminal would hide the aprons.
    case Setting::towerHeight: return {.least = 0.2f};
    case Setting::musicVolume:
    case Setting::soundsVolume:
    case Setting::voicesVolume: return {};
    default: return {.wholeNumbers = true};
    }
}

void SettingsScreen::start() {
    for (const Setting setting : allSettings)
        sliders[indexOf(setting)]->setValue(valueOf(setting));
    // Reads `GameManager::busyness` and not the slider, so it has to follow any change of the
    // rate.
    showTrafficRate();
}

void SettingsScreen::apply(Setting setting) const {
    applySetting(setting, setting == Setting::trafficRate ? roundHalfEven(value(setting)) : value(setting));
}

void SettingsScreen::showTrafficRate() {
    trafficRateText->text = "TRAFFIC RATE\n" + numberText(GameManager::busyness);
}

void SettingsScreen::storeValues() const {
    markSettingsSaved();
    for (const Setting setting : allSettings)
        store().setFloat(keyOf(setting), value(setting));
    // One save after the loop puts all the values on the disk together.
    store().save();
}

} // namespace zv
