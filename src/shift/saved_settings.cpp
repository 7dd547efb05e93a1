#include "shift/saved_settings.h"

#include "engine/log.h"
#include "engine/store.h"
#include "shift/main.h"
#include "state/game_manager.h"

namespace zv {

void loadSavedSettings() {
    if (store().getInt("setControlRoomToOff") != 1) {
        log::debug("control room initializes off");
        store().setFloat("controlRoom", 0);
        store().setInt("setControlRoomToOff", 1);
    }

    const bool saved = store().getInt("settingsHaveBeenSaved") == 1;
    const auto level = [saved](const char* key, float usual) {
        return saved ? store().getFloat(key) : usual;
    };
    const auto isSet = [level](const char* key, bool usual = false) { return level(key, usual) == 1; };

    constexpr float usualRate = 5;
    GameManager::busyness =
        GameManager::gameMode == GameMode::buildingTraffic ? usualRate : level("trafficRate", usualRate);
    GameManager::aircraftLabelSetting =
        isSet("aircraftTags", true) ? AicraftLabelSetting::alwaysOn : AicraftLabelSetting::clickOn;
    GameManager::swipeDirection = isSet("swipeDirection") ? SwipeDirection::reverse : SwipeDirection::normal;
    GameManager::towerHeight = level("towerHeight", 0.5f);
    GameManager::weather = isSet("weather") ? Weather::rain : Weather::sun;
    Main::controlRoom = isSet("controlRoom") ? ControlRoom::on : ControlRoom::off;
    GameManager::zorTweetsOn = !isSet("tweetComments");
    GameManager::musicVol = level("musicVolume", 0.5f);
    GameManager::soundsVol = level("soundsVolume", 0.5f);
    GameManager::voicesVol = level("voicesVolume", 0.5f);
}

} // namespace zv
