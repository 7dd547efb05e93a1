// The shift's side of the fire modes: the warning, and the end when the fire is out.
#include "shift/kingston_jamaica.h"

#include "aircraft/emergency_services.h"
#include "shift/fire_record.h"
#include "state/game_manager.h"
#include "state/stats.h"

#include <fmt/core.h>

namespace zv {
namespace {

constexpr float townAblaze = 40;
// Lower than the warning level on purpose: after a warning at 40 the intensity must fall below 30
// before another can be given, so wavering between 35 and 40 does not repeat it.
constexpr float townSafe = 30;
constexpr float secondsToEnjoyTheFireBeingOut = 6;

} // namespace

void KingstonJamaica::checkFire() {
    Wildfire& fire = *forestFire;
    if (fire.fireIntensity == 0 && !fire.notification_extinguished) {
        // Set before the call and not cleared here, so later checks at zero intensity do not end
        // the shift again.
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
    // The session clock itself is rounded down, so it agrees with the time shown and recorded:
    // 187.6 becomes 187, or "3 minutes, 7 seconds".
    Stats::sessionTimeElapsed = std::floor(Stats::sessionTimeElapsed);
    const int taken = static_cast<int>(Stats::sessionTimeElapsed);
    const std::string time = fmt::format("{} minutes, {} seconds", taken / 60, taken % 60);

    // Called once and its answer kept, because it stores the time: a second call would find an
    // equal best and return false.
    const bool isRecord = recordFireTime(GameManager::gameMode, taken);
    const char* cheer = isRecord ? "A new record! Just \n" : "Congrats! You extinguished the fire in \n";
    displayAchievementNotification(cheer + time + "!", true);
    fireCompletionTempString_ = "You extinguished the fire in \n" + time + ".";
    after(secondsToEnjoyTheFireBeingOut, &KingstonJamaica::endGameDueSuccess);
    GameManager::checkForAndSaveFireAchievement();
}

} // namespace zv
