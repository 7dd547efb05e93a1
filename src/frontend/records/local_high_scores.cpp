/*
 * Shows the stored records when the screen opens: best results by airport and traffic mode, the
 * two fire times, and the awards. Fire times are kept by mode alone, so they stand outside the
 * airport loop.
 */
#include "frontend/records/local_high_scores.h"

#include "engine/scenes.h"
#include "engine/store.h"
#include "engine/strings.h"

namespace zv {
namespace {

std::string bestResultText(Airport airport, GameMode mode) {
    // The unit is added only where the mode counts movements; other results stay bare numbers.
    return numberText(store().getFloat(bestResultKey(airport, mode))) +
           (countsMovements(mode) ? " planes" : "");
}

std::string bestFireTimeText(GameMode mode) {
    const std::string time = store().getString(bestFireTimeKey(mode));
    // An empty string means that no time is stored.
    return time.empty() ? "00:00" : time;
}

} // namespace

void LocalHighScores::start() {
    checkForScores();
    checkForAchievements();
}

void LocalHighScores::checkForScores() {
    for (const Airport airport : allAirports)
        for (const GameMode mode : trafficModes)
            results[indexOf(airport)][indexOf(mode)]->text = bestResultText(airport, mode);
    castlegar_fire_reg->text = bestFireTimeText(GameMode::fire);
    castlegar_fire_large->text = bestFireTimeText(GameMode::largeFire);
}

void LocalHighScores::checkForAchievements() {
    // An earned award hides its grey badge; the others stay as the scene set them.
    for (const auto& [award, badge] : greyBadges)
        if (awardEarned(award))
            badge->setActive(false);
}

void LocalHighScores::selectCareerStats() {
    scenes().load("CareerStats");
}

void LocalHighScores::selectIntro() {
    scenes().load("Intro");
}

} // namespace zv
