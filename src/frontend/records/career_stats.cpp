/*
 * Fills the career screen in one pass: each airport's totals go through the career formulas into
 * its row of texts and badges, and the overall row follows. Nothing is refreshed afterwards, so a
 * change to the store shows only when the scene is loaded again.
 */
#include "frontend/records/career_stats.h"

#include "engine/scenes.h"
#include "engine/store.h"
#include "engine/strings.h"
#include "state/stats.h"

#include <fmt/core.h>

namespace zv {
namespace {

void populate(const CareerStats::Figures& figures, float movements, float crashes, std::string time,
              float competence) {
    figures.planes->text = numberText(movements);
    figures.crashes->text = numberText(crashes);
    figures.ppc->text = planesPerCrash_calc(movements, crashes);
    figures.time->text = std::move(time);
    figures.competence->text = fmt::format("{:.1f}", competence);
}

void badgeSpecs(const CareerStats::AirportRow& row, Rank rank) {
    // Turns on the badge of the rank's grade and turns off the rest, whatever the scene had set.
    for (std::size_t grade = 0; grade < row.badges.size(); ++grade)
        row.badges[grade]->setActive(grade == rank.grade);
    row.ranklevel->text = rank.code();
    row.ranklevelexp->text = rank.title();
}

} // namespace

void CareerStats::start() {
    float competenceSum = 0;
    for (const Airport airport : allAirports) {
        const AirportRow& row = airports[indexOf(airport)];
        const Career career = careerAt(airport);
        const float competence = competenceCalulation(career.movements, career.crashes, career.delays);
        populate(row.figures, career.movements, career.crashes, dutyTimeText(career.seconds), competence);
        badgeSpecs(row, Rank::after(career.movements));
        competenceSum += competence;
    }
    // The overall competence is the plain mean over all airports, not weighted by movements. An
    // airport without movements adds 0 and pulls it down.
    populate(total, Stats::getCumulativeMovements(), Stats::getCumulativeCrashes(),
             Stats::getCumulativeTime(), competenceSum / allAirports.size());
}

void CareerStats::selectIntro() {
    scenes().load("Intro");
}

void CareerStats::selectExplanation() {
    scenes().load("CareerStatsExplained");
}

void CareerStatsExplained::selectDelete() {
    store().deleteAll();
    // Loading the career scene again fills it from the emptied store.
    selectBack();
}

void CareerStatsExplained::selectBack() {
    scenes().load("CareerStats");
}

} // namespace zv
