/*
 * Prepares the screen and the menu music whenever a copy of the component starts, and puts the
 * shared statics back for a fresh run. A starting copy first works out the screen scale and the
 * music volume, then claims `Instance` if it is still empty and makes the audio source that the
 * two music calls use. `resetGameState` leaves that source and the other references alone.
 */
#include "state/game_manager.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/store.h"
#include "state/setting.h"
#include "state/stats.h"

#include <algorithm>

namespace zv {
namespace {

constexpr int widthPerScaleStep = 1440;
constexpr int framesPerSecond = 60;

} // namespace

// Integer division drops the remainder: 1440 to 2879 pixels give 1, 2880 gives 2, and a narrower
// screen is raised from 0 to 1.
float resAdjustmentFor(int screenWidth) {
    return static_cast<float>(std::max(screenWidth / widthPerScaleStep, 1));
}

void GameManager::start() {
    forMobile = true;
    hideDirectDownloadUpdates = true;
    screenResAdjustment = resAdjustmentFor(screen().width());
    // Set before the music starts below, which reads it. Until the settings have been saved it is
    // full volume, not the default of 0.5.
    musicVol = settingsHaveBeenSaved() ? valueOf(Setting::musicVolume) : 1;

    if (!Instance) {
        object().keepAcrossScenes();
        Instance = this;
        musicAudioSource = &object().add<AudioSource>();
        musicAudioSource->clip = audio().clip("positively-motivating");
        startIntroMusic();
    }

    screen().verticalSync = false;
    screen().targetFrameRate = framesPerSecond;
}

void GameManager::startIntroMusic() {
    // The volume is applied only on starting, so music that is already playing keeps the one it
    // has.
    if (musicAudioSource && !musicAudioSource->playing()) {
        musicAudioSource->volume = musicVol;
        musicAudioSource->play();
    }
}

void GameManager::stopIntroMusic() {
    if (musicAudioSource)
        musicAudioSource->stop();
}

void resetGameState() {
    GameManager::airport = Airport::KingstonJamaica;
    GameManager::trafficPattern = TrafficPattern::PatternA;
    GameManager::gameMode = GameMode::timeTrial;
    GameManager::emergencyRate = 0;
    GameManager::chooseRunwayButtonA.clear();
    GameManager::chooseRunwayButtonB.clear();

    GameManager::busyness = 0;
    GameManager::aircraftLabelSetting = AicraftLabelSetting::alwaysOn;
    GameManager::swipeDirection = SwipeDirection::normal;
    GameManager::towerHeight = 0;
    GameManager::weather = Weather::sun;
    GameManager::zorTweetsOn = false;
    GameManager::musicVol = 0;
    GameManager::soundsVol = 0;
    GameManager::voicesVol = 0;

    GameManager::forMobile = false;
    GameManager::screenResAdjustment = 0;
    GameManager::fullScreenOn = false;
    GameManager::newVersionAvailable = false;
    GameManager::hideDirectDownloadUpdates = false;

    GameManager::emergencyInEffect = false;
    GameManager::newEmergencyTweet = false;
    GameManager::newEmergencyTweet_string.clear();

    Stats::reset();
    // Must follow `reset`, which sets the stress meter to 0 rather than to its value at program
    // start.
    Stats::sessionSanity = 0.5f;
    Stats::delaysIncurred = 0;
    Stats::numPlanesWaiting = 0;
}

} // namespace zv
