// What the shift does ten times a second, once a second and once a minute.
#include "shift/kingston_jamaica.h"

#include "aircraft/aircraft.h"
#include "aircraft/emergency_services.h"
#include "engine/clock.h"
#include "engine/strings.h"
#include "engine/ui/text.h"
#include "shift/fire_record.h"
#include "shift/game_modes.h"
#include "state/game_manager.h"
#include "state/stats.h"

#include <fmt/core.h>

namespace zv {
namespace {

constexpr float townAblaze = 40;
constexpr float townSafe = 30;
constexpr float secondsToEnjoyTheFireBeingOut = 6;

bool isWaiting(const Ref<Aircraft>& ac) {
    return ac->object().active() && ac->flightPhase != FlightPhase::loading &&
           (ac->stopForTraffic != Aircraft::nobody || ac->speed == 0);
}

} // namespace

void KingstonJamaica::UpdateTest() {
    // These two go by the length of a step, though they come only once in six.
    const float step = gameClock().deltaTime();
    if (radar)
        radar->transform().rotateLocal(axisY, 360 * step);
    turnRadarsToView();
    if (outcome_ == Outcome::crash)
        return;

    if (const std::optional<Collision> collision = trafficCheck_.collisionCheck(aircraftScriptList))
        createCrash(*collision);
    adjustSanitySlider(0.01f * step);
    updateTimeElapsedCounter();
    showTrafficRate();
    if (GameManager::gameMode == GameMode::timeTrial)
        GameManager::busyness = timeTrialRate(Stats::numPlanesWaiting, Stats::sessionMovements());
}

void KingstonJamaica::showTrafficRate() {
    const bool alarm = GameManager::emergencyInEffect;
    trafficRateHeaderText->text = alarm ? "EMERGENCY" : "TRAFFIC RATE:";
    trafficRateValueText_->text = alarm ? "" : numberText(GameManager::busyness);
}

void KingstonJamaica::checkNumPlanesWaiting() {
    Stats::numPlanesWaiting = static_cast<int>(std::ranges::count_if(aircraftScriptList, isWaiting));
    if (isFireMode(GameManager::gameMode) && forestFire)
        checkFire();
}

void KingstonJamaica::oncePerMinute() {
    Stats::addToCumulativeTime();
}

void KingstonJamaica::checkFire() {
    Wildfire& fire = *forestFire;
    if (fire.fireIntensity == 0 && !fire.notification_extinguished) {
        fire.notification_extinguished = true;
        fireIsOut();
    }
    if (fire.fireIntensity == townAblaze && !fire.notification_outOfControl) {
        fire.notification_outOfControl = true;
        displayAchievementNotification("The forest fire is consuming the town!", false);
    }
    if (fire.fireIntensity < townSafe)
        fire.notification_outOfControl = false;
}

void KingstonJamaica::fireIsOut() {
    Stats::sessionTimeElapsed = std::floor(Stats::sessionTimeElapsed);
    const int taken = static_cast<int>(Stats::sessionTimeElapsed);
    const std::string time = fmt::format("{} minutes, {} seconds", taken / 60, taken % 60);

    const bool isRecord = recordFireTime(GameManager::gameMode, taken);
    const char* cheer = isRecord ? "A new record! Just \n" : "Congrats! You extinguished the fire in \n";
    displayAchievementNotification(cheer + time + "!", true);
    fireCompletionText_ = "You extinguished the fire in \n" + time + ".";
    after(secondsToEnjoyTheFireBeingOut, &KingstonJamaica::endGameDueSuccess);
    GameManager::checkForAndSaveFireAchievement();
}

} // namespace zv
