/*
 * Turns a career's totals into a ratio, a score and a rank, without keeping any state.
 */
#include "frontend/records/career.h"

#include <fmt/core.h>

#include <algorithm>

namespace zv {

std::string planesPerCrash_calc(float movements, float crashes) {
    // No crashes count as one, so 46 movements give "46.0".
    return movements == 0 ? "0" : fmt::format("{:.1f}", movements / (crashes == 0 ? 1 : crashes));
}

float competenceCalulation(float movements, float crashes, float delays) {
    constexpr float leastMovements = 100;
    constexpr float movementsPerCrash = 40;
    if (movements == 0)
        return 0;
    // Fewer than 100 movements count as 100: 10 movements with one crash and no delays leave 60,
    // which scores 80.
    const float merit = std::max(movements, leastMovements) - movementsPerCrash * crashes - delays;
    return std::clamp((merit + 100) * 0.5f, 0.0f, 100.0f);
}

Rank Rank::after(float movements) {
    constexpr auto highest = static_cast<float>(grades.size() * levelsInGrade - 1);
    // 575 movements make step 23: grade 4, level 4, or "S4". The clamp holds longer careers at
    // step 24, the last.
    const auto step = static_cast<int>(std::clamp(movements / movementsPerLevel, 0.0f, highest));
    return {static_cast<std::size_t>(step / levelsInGrade), step % levelsInGrade + 1};
}

std::string Rank::code() const {
    return fmt::format("{}{}", grades[grade].front(), level);
}

std::string Rank::title() const {
    return fmt::format("{} LVL {}", grades[grade], level);
}

} // namespace zv
