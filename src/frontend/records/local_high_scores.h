/// The player's own best results and awards, filled once from the store.
#pragma once

#include "engine/ui/text.h"
#include "state/records.h"

#include <map>
#include <string>

namespace zv {

class LocalHighScores : public Component {
public:
    // Set by the scene.
    /// By `Airport`, then by `GameMode`.
    std::array<std::array<Ref<Text>, trafficModes.size()>, allAirports.size()> results;
    Ref<Text> castlegar_fire_reg;
    Ref<Text> castlegar_fire_large;
    /// By the award's key. Each covers its coloured badge until the award is earned.
    std::map<std::string, Ref<Object>> greyBadges;

    void selectCareerStats();
    void selectIntro();

private:
    void start() override;
    void checkForScores();
    void checkForAchievements();
};

} // namespace zv
