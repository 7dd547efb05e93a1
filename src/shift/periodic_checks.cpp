// What the shift does ten times a second, once a second and once a minute.
#include "shift/kingston_jamaica.h"

#include "aircraft/aircraft.h"
#include "engine/clock.h"
#include "engine/strings.h"
#include "engine/ui/text.h"
#include "shift/game_modes.h"
#include "state/game_manager.h"
#include "state/stats.h"

namespace zv {
namespace {

// Standing still counts even with no traffic in the way, but an aircraft that is loading doesn't
// count.
bool isWaiting(const Ref<Aircraft>& ac) {
    return ac->object().active() && ac->flightPhase != FlightPhase::loading &&
           (ac->stopForTraffic != Aircraft::nobody || ac->speed == 0);
}

} // namespace

void KingstonJamaica::UpdateTest() {
    // These two go by the length of a step, though they come only once in six.
    const float step = gameClock().deltaTime();
    // A step of 1/60 s turns it by 6 degrees a call.
    if (radar)
        radar->transform().rotateLocal(axisY, 360 * step);
    turnRadarsToView();
    // After a crash the radars still turn, but the collision check, sanity, elapsed time and
    // traffic rate stand still.
    if (outcome_ == Outcome::crash)
        return;

    if (const std::optional<Collision> collision = trafficCheck_.collisionCheck(aircraftScriptList))
        createCrash(*collision);
    adjustSanitySlider(0.01f * step);
    updateTimeElapsedCounter();
    showTrafficRate();
    // Set after the rate is shown, so the new value appears at the next call. It uses the count
    // that `checkNumPlanesWaiting` left behind.
    if (GameManager::gameMode == GameMode::timeTrial)
        GameManager::busyness = timeTrialRate(Stats::numPlanesWaiting, Stats::sessionMovements());
}

void KingstonJamaica::showTrafficRate() {
    const bool alarm = GameManager::emergencyInEffect;
    trafficRateHeaderText->text = alarm ? "EMERGENCY" : "TRAFFIC RATE:";
    trafficRateValueText_->text = alarm ? "" : numberText(GameManager::busyness);
}

// Only the flag and the colour change here. The header's words and the number return with the next
// `showTrafficRate`.
void KingstonJamaica::emergencyOver() {
    GameManager::emergencyInEffect = false;
    trafficRateHeaderText->colour = colours::white;
}

// Counts the whole list afresh, so nothing has to report when an aircraft stops or moves on.
void KingstonJamaica::checkNumPlanesWaiting() {
    Stats::numPlanesWaiting = static_cast<int>(std::ranges::count_if(aircraftScriptList, isWaiting));
    if (isFireMode(GameManager::gameMode) && forestFire)
        checkFire();
}

void KingstonJamaica::oncePerMinute() {
    Stats::addToCumulativeTime();
}

} // namespace zv
