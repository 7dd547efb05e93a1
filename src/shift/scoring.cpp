// The score, the counters, the shift's clock and the stress meter.
#include "shift/kingston_jamaica.h"

#include "engine/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "shift/achievement_notification.h"
#include "shift/game_modes.h"
#include "state/game_manager.h"
#include "state/stats.h"

#include <fmt/core.h>

#include <iterator>

namespace zv {
namespace {

constexpr Colour yellow{1, 235.0f / 255, 4.0f / 255, 1};

// The higher threshold is tested first, so 0.7 gives red, 0.5 yellow and 0.2 green.
Colour stressColour(double stress) {
    if (stress > 0.66)
        return colours::red;
    return stress > 0.33 ? yellow : colours::green;
}

/// In place, since this is done ten times a second.
void showTime(Text& label, std::string_view caption, int seconds) {
    // Clearing leaves the string's storage in place for the append below. Minutes are not carried
    // into hours: 125 seconds shows as 2:05 and 3700 as 61:40.
    label.text.clear();
    fmt::format_to(std::back_inserter(label.text), "{}{}:{:02}", caption, seconds / 60, seconds % 60);
}

} // namespace

void KingstonJamaica::adjustScore(float value) {
    // Floor rounds downwards for losses too, so -2.5 takes off 3 points. The total stops at zero:
    // from 10, a loss of 12.5 leaves 0.
    Stats::sessionScore = std::max(Stats::sessionScore + std::floor(value), 0.0f);
    scoreText_->text = "SCORE:  " + numberText(Stats::sessionScore);
}

void KingstonJamaica::adjustLandings(int value) {
    // The session's count goes up before countMovement() runs, because the rules of the game mode
    // read the session's totals.
    Stats::sessionLandings += static_cast<float>(value);
    landingsText_->text = "ARRIVALS:  " + numberText(Stats::sessionLandings);
    countMovement(MovementType::landing, value);
}

void KingstonJamaica::adjustTakeoffs(int value) {
    Stats::sessionTakeoffs += static_cast<float>(value);
    takeoffsText_->text = "DEPARTURES:  " + numberText(Stats::sessionTakeoffs);
    countMovement(MovementType::takeoff, value);
}

// The shared tail of a landing and a takeoff. The mode's action comes before the achievements, so
// the shift may already have ended when they are checked.
void KingstonJamaica::countMovement(MovementType type, int value) {
    Stats::addToCumulativeMovements(value);
    takeActionForGameMode();
    GameManager::checkForAndSaveAchievements(*this, type);
}

void KingstonJamaica::takeActionForGameMode() {
    const GameMode mode = GameManager::gameMode;
    const int movements = static_cast<int>(Stats::sessionMovements());
    if (const std::string message = progressMessage(mode, movements); !message.empty())
        displayAchievementNotification(message, false);

    if (mode == GameMode::buildingTraffic) {
        const TrafficLevel& level = trafficLevelAt(movements);
        // The old rate has to be compared before it is overwritten. The next movement at the same
        // level then finds the two equal, and the announcement is not repeated.
        if (GameManager::busyness < level.busyness && !level.announcement.empty())
            displayAchievementNotification(std::string{level.announcement}, false);
        GameManager::busyness = level.busyness;
    } else if (mode == GameMode::move100) {
        const float planesLeft = move100Movements - Stats::sessionMovements();
        counterValueText->text = numberText(planesLeft);
        // Further movements may bring the count here again; endGameDueSuccess() ignores them once
        // the outcome is settled.
        if (planesLeft <= 0)
            endGameDueSuccess();
    }
}

void KingstonJamaica::adjustMishaps(int value) {
    Stats::sessionMishaps += static_cast<float>(value);
    mishapsText_->text = "CRASHES:  " + numberText(Stats::sessionMishaps);
    GameManager::checkForAndSaveCrashAchievements(*this);
}

void KingstonJamaica::updateTimeElapsedCounter() {
    // A fixed step, not a measured one: the clock keeps time only while this is called ten times a
    // second.
    Stats::sessionTimeElapsed += 0.1f;
    showTime(*timeElapsedText_, "TIME ELAPSED:  ", static_cast<int>(Stats::sessionTimeElapsed));
    if (GameManager::gameMode == GameMode::timeTrial)
        runTimeTrial();
}

void KingstonJamaica::runTimeTrial() {
    const float elapsed = Stats::sessionTimeElapsed;
    // `remindersGiven_` is a count, so the reminders must stand in rising order of time. The span
    // is taken once, before the loop, so raising the count inside it skips nothing, and several
    // that fall due together are all shown.
    for (const Reminder& reminder : timeTrialReminders().subspan(remindersGiven_)) {
        if (elapsed >= reminder.secondsElapsed) {
            displayAchievementNotification(std::string{reminder.message}, false);
            ++remindersGiven_;
        }
    }
    showTime(*counterValueText, "", static_cast<int>(std::max(timeTrialSeconds - std::floor(elapsed), 0.0f)));
    if (elapsed >= timeTrialSeconds)
        endGameDueSuccess();
}

// The value is taken away, so a positive one eases the stress. From 0.5, a value of 0.2 leaves
// 0.3, which is green, while -0.2 gives 0.7, which is red.
void KingstonJamaica::adjustSanitySlider(float value) {
    Stats::sessionSanity = clamp01(Stats::sessionSanity - value);
    sanitySlider_->setValue(Stats::sessionSanity);
    sanityImage->colour = stressColour(sanitySlider_->value());
}

void KingstonJamaica::displayAchievementNotification(const std::string& value, bool img) {
    achievementNotification->showWindow(value, img);
}

} // namespace zv
