/// The builders of the menu and score scenes. Each fills the root of its scene.
#pragma once

#include "engine/object.h"
#include "scenes/servers.h"

namespace zv {
class HighScores;
}

namespace zv::menus {

/// Makes all fifteen known to the running engine.
void addScenes(const Servers& servers);

void buildIntro(Object& root, const Servers& servers);
void buildTutorial(Object& root);
void buildControlsPage(Object& root);
void buildArrivalsPage(Object& root);
void buildDeparturesPage(Object& root);
void buildScoringPage(Object& root);
void buildChooseLevel(Object& root);
void buildChooseTrafficPattern(Object& root);
void buildChooseGameMode(Object& root);
void buildSettings(Object& root);
void buildLocalHighScores(Object& root);
void buildCareerStats(Object& root);
void buildCareerStatsExplained(Object& root);
void buildSubmitScore(Object& root, const std::string& server);
/// Around whichever of the table components the scene is to carry.
void buildHighScores(Object& root, HighScores& screen);

} // namespace zv::menus
