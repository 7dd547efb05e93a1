/// The figures that are worked out from a career's totals.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zv {

/// "46.4"; "0" before the first movement.
std::string planesPerCrash_calc(float movements, float crashes);

/// 0 to 100.
float competenceCalulation(float movements, float crashes, float delays);

/// A rank depends on the movements alone. Each of the five grades has a badge and five levels.
struct Rank {
    static constexpr std::array<std::string_view, 5> grades{"TRAINEE", "PROBATION", "QUALIFIED", "INSTRUCTOR",
                                                            "SUPERVISOR"};
    static constexpr int levelsInGrade = 5;
    static constexpr int movementsPerLevel = 25;

    static Rank after(float movements);

    /// "S3".
    std::string code() const;
    /// "SUPERVISOR LVL 3".
    std::string title() const;

    std::size_t grade;
    /// From 1.
    int level;
};

} // namespace zv
