// Pausing, the windows that pause, and the ways out of a shift.
#include "shift/kingston_jamaica.h"

#include "aircraft/emergency_services.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/shell.h"
#include "engine/store.h"
#include "shift/game_modes.h"
#include "shift/main.h"
#include "state/game_manager.h"
#include "state/setting.h"

namespace zv {
namespace {

constexpr float offScreenX = -1284;

} // namespace

// Does nothing while the settings window is open, so the game clock cannot be started behind it.
void KingstonJamaica::playFunction() {
    if (settings->active())
        return;
    pauseButton->setActive(true);
    playButton->setActive(false);
    main_->pauseState = false;
    gameClock().setRate(1);
}

void KingstonJamaica::pauseFunction() {
    pauseButton->setActive(false);
    playButton->setActive(true);
    main_->pauseState = true;
    gameClock().setRate(0);
}

// Any window stops the game clock and hides the tags; closeWindow undoes both.
void KingstonJamaica::openWindow(Object& window) {
    pauseFunction();
    window.setActive(true);
    main_->settingsWindowActive = true;
    hideTags();
}

void KingstonJamaica::closeWindow(Object& window) {
    // Has to come before playFunction, which returns early while the settings are active. The
    // other way round, closing the settings would leave the game paused.
    window.setActive(false);
    main_->settingsWindowActive = false;
    playFunction();
    restoreTags();
}

void KingstonJamaica::openSettings() {
    openWindow(*settings);
    if (setsOwnTrafficRate(GameManager::gameMode)) {
        Transform& control = requireObject("UI/Panels/Settings/Panel/TrafficRate").transform();
        // Only x changes, which takes the control out of sight in modes that set the traffic rate
        // themselves.
        control.setPosition({offScreenX, control.position().y, control.position().z});
    }
}

void KingstonJamaica::closeSettings() {
    markSettingsSaved();
    store().save();
    closeWindow(*settings);
    applyTowerCab();
}

void KingstonJamaica::openPausePopup() {
    openWindow(*popupPause);
}

void KingstonJamaica::closePausePopup() {
    closeWindow(*popupPause);
}

void KingstonJamaica::openQuitPopup() {
    openWindow(*popupQuit);
    // The button and the text exclude each other, so one of the two is shown.
    GameOver_SubmitButton->setActive(maySubmit());
    GameOver_CannotSubmit_CastlegarText->setActive(!maySubmit());
}

void KingstonJamaica::closeQuitPopup() {
    closeWindow(*popupQuit);
    // Puts both back as they are when submitting is allowed, whatever opening the window chose.
    GameOver_SubmitButton->setActive(true);
    GameOver_CannotSubmit_CastlegarText->setActive(false);
}

bool KingstonJamaica::maySubmit() const {
    // forestFire is looked at in fire modes alone, thanks to the order of the two conditions.
    return !isFireMode(GameManager::gameMode) || forestFire->notification_extinguished;
}

void KingstonJamaica::quitSceneFunction() {
    GameManager::saveScore();
    GameManager::startIntroMusic();
    scenes().load("Intro");
}

void KingstonJamaica::quitSceneAndSubmit() {
    // Asked again here, so the rule holds even if the call does not come from the button.
    if (!maySubmit())
        return;
    GameManager::saveScore();
    scenes().load("SubmitScore");
}

void KingstonJamaica::quitGame() {
    store().save();
    application().quit();
}

} // namespace zv
