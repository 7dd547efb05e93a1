/*
 * Copies stored numbers into the static settings that the game reads. `loadSavedSettings` passes
 * each stored value through `applySetting`, which turns it into a flag, an enum or a plain number.
 * Volumes are only noted there; `applyVolumes` carries them to the audio sources.
 */
#include "shift/saved_settings.h"

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/store.h"
#include "shift/main.h"
#include "state/game_manager.h"

namespace zv {

void applySetting(Setting setting, float value) {
    // Exactly 1 is on, and any other number is off.
    const bool on = value == 1;
    switch (setting) {
    case Setting::trafficRate: GameManager::busyness = value; break;
    case Setting::aircraftTags:
        GameManager::aircraftLabelSetting = on ? AicraftLabelSetting::alwaysOn : AicraftLabelSetting::clickOn;
        break;
    case Setting::swipeDirection:
        GameManager::swipeDirection = on ? SwipeDirection::reverse : SwipeDirection::normal;
        break;
    case Setting::towerHeight: GameManager::towerHeight = value; break;
    case Setting::weather: GameManager::weather = on ? Weather::rain : Weather::sun; break;
    case Setting::controlRoom: Main::controlRoom = on ? ControlRoom::on : ControlRoom::off; break;
    // Stored the other way round: 1 silences the tweets.
    case Setting::tweetComments: GameManager::zorTweetsOn = !on; break;
    case Setting::musicVolume: GameManager::musicVol = value; break;
    case Setting::soundsVolume: GameManager::soundsVol = value; break;
    case Setting::voicesVolume: GameManager::voicesVol = value; break;
    }
}

void loadSavedSettings() {
    // Done once per store, before the values are read below. The marker then keeps later starts
    // from overwriting the player's choice.
    if (store().getInt("setControlRoomToOff") != 1) {
        log::debug("control room initializes off");
        store().setFloat(keyOf(Setting::controlRoom), 0);
        store().setInt("setControlRoomToOff", 1);
    }

    for (const Setting setting : allSettings)
        applySetting(setting, valueOf(setting));
    // Must follow the loop, which has just put the saved rate in place.
    if (GameManager::gameMode == GameMode::buildingTraffic)
        GameManager::busyness = defaultOf(Setting::trafficRate);
}

void applyVolumes(const Object& towerCam) {
    // Matched to the sources by position, so their order on the object matters. Sources beyond the
    // fourth keep their volume.
    const std::array volumes{GameManager::musicVol, GameManager::soundsVol, GameManager::voicesVol,
                             GameManager::soundsVol};
    const std::vector<AudioSource*> channels = towerCam.getAll<AudioSource>();
    for (std::size_t i = 0; i < std::min(channels.size(), volumes.size()); ++i)
        channels[i]->volume = volumes[i];
}

} // namespace zv
